/*
 * Keeps the count of full cells, the two answer locks and the cover in step, without running a
 * timer itself. Each change of the count goes through SetEnergy, which returns the fill the caller
 * has to run next; when that ends, the caller reports it with CellFilled. The first SetEnergy also
 * opens the answers, since the cover starts Closed.
 */
#include "battle/EnergyBar.hpp"

#include <algorithm>

// A negative cell count becomes 0, a bar that is full from the start.
EnergyBar::EnergyBar(int energy_num, float energyCreateTime)
    : energy_num_(std::max(energy_num, 0)), energyCreateTime_(energyCreateTime) {}

EnergyBar::CellLook EnergyBar::look(int cell) const {
    if (cell < energy_current_) {
        return CellLook::Done;
    }
    return cell == energy_current_ ? CellLook::Current : CellLook::Rest;
}

EnergyBar::Refill EnergyBar::SetEnergy(bool isNormalCount, float reachedFill) {
    const float energy_float = isNormalCount ? 0 : std::clamp(reachedFill, 0.0f, 1.0f);
    Refill refill;
    // A cell keeps its progress: with 5 seconds a cell and 0.4 reached, 3 seconds remain.
    refill.seconds = energyCreateTime_ * (1 - energy_float);
    if (!isFull()) {
        refill.fillingCell = energy_current_;
        refill.startFill = energy_float;
    }
    if (!locked()) {
        cover_ = isFull() ? Cover::EnergyFull : Cover::Hidden;
    }
    return refill;
}

EnergyBar::Refill EnergyBar::handleEnergy(int num, float reachedFill) {
    energy_current_ = std::clamp(energy_current_ + num, 0, energy_num_);
    return SetEnergy(false, reachedFill);
}

std::optional<EnergyBar::Refill> EnergyBar::CellFilled() {
    if (isFull()) {
        return std::nullopt;
    }
    ++energy_current_;
    return SetEnergy(true, 0);
}

bool EnergyBar::CorrectDo() {
    // The cover is what refuses a second answer: once either lock has set its look, both CorrectDo
    // and WrongDo return false.
    if (!answersOpen()) {
        return false;
    }
    isCorrectLock_ = true;
    cover_ = Cover::RightLook;
    return true;
}

EnergyBar::Cover EnergyBar::CorrectWaitEnded() {
    isCorrectLock_ = false;
    if (!isWrongLock_) {
        cover_ = isFull() ? Cover::EnergyFull : Cover::Hidden;
    }
    return cover_;
}

bool EnergyBar::WrongDo() {
    if (!answersOpen()) {
        return false;
    }
    isWrongLock_ = true;
    cover_ = Cover::WrongLook;
    return true;
}

bool EnergyBar::LearnButtonDo() {
    if (!isWrongLock_) {
        return false;
    }
    isWrongLock_ = false;
    if (!isCorrectLock_) {
        cover_ = isFull() ? Cover::EnergyFull : Cover::Hidden;
    }
    return true;
}
