#include "rewards/Window_Events.hpp"

JsonText::Json Window_Events::json_data;
