#pragma once
// A marker the item resources carry; it does nothing by itself.

#include "engine/Component.hpp"

class Effect_ItemAppear : public engine::Component {};
