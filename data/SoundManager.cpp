#include "data/SoundManager.hpp"

SoundManager::SoundManager() {
    me = this;
}
