#pragma once
// The ranking page. For now only the cached reply that the hub's ranking button stores.

#include "data/JsonText.hpp"
#include "engine/Component.hpp"

class Page_Rank : public engine::Component {
public:
    /// The last ranking reply that could be read, whatever its status.
    static inline JsonText::Json json_data;
};
