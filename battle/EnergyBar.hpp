#pragma once
// The battle's energy bar and the answer cover without their screen: the full cells, the cell
// that fills by itself, the fill that carries over when cells are won or spent, and which look
// the cover over the answers shows. The cover is hidden while a question is open; it shows the
// right-answer look during the wait after a right answer, the wrong-answer look until the learn
// button, and the energy-full look while every cell is full and no answer lock is set.

#include <optional>

class EnergyBar {
public:
    enum class Cover {
        Closed,      // before play: the cover lies over the answers with no look
        Hidden,      // the answers are open
        RightLook,   // the wait after a right answer
        WrongLook,   // the wrong-answer lock
        EnergyFull,  // every cell full: the learner is asked to send a hero
    };
    enum class CellLook { Done, Current, Rest };

    /// What bringing the bar in line asks of the screen.
    struct Refill {
        /// The cell that fills now; -1 when the bar is full.
        int fillingCell = -1;
        /// The fill it starts from, 0 to 1.
        float startFill = 0;
        /// The fill timer's length: the rest of the cell's time (also when the bar is full).
        float seconds = 0;
    };

    EnergyBar(int energy_num, float energyCreateTime);

    int energy_current() const { return energy_current_; }
    int energy_num() const { return energy_num_; }
    float energyCreateTime() const { return energyCreateTime_; }
    bool isFull() const { return energy_current_ >= energy_num_; }
    CellLook look(int cell) const;
    bool CanAfford(int cost) const { return energy_current_ >= cost; }

    Cover cover() const { return cover_; }
    /// The answers can be pressed only while the cover is hidden.
    bool answersOpen() const { return cover_ == Cover::Hidden; }
    bool isCorrectLock() const { return isCorrectLock_; }
    bool isWrongLock() const { return isWrongLock_; }

    /// Brings the cover in line with the cells and gives the next fill. reachedFill is the fill
    /// that the cell filling until now had reached; with isNormalCount (a fill that completed)
    /// the next cell starts empty. While an answer lock is set the cover is left alone.
    Refill SetEnergy(bool isNormalCount, float reachedFill);
    /// num full cells more (fewer when negative), clamped to the bar, then SetEnergy.
    Refill handleEnergy(int num, float reachedFill);
    /// The fill timer ended: one more full cell and the next cell from empty; nothing when the
    /// bar was already full (the timer runs once more after the last cell and does nothing).
    std::optional<Refill> CellFilled();

    /// A right answer: false when the cover takes it. Otherwise the right-answer lock is set and
    /// the cover shows its right-answer look; the caller then adds the cell.
    bool CorrectDo();
    /// The wait after a right answer ended: the answers open again, or the energy-full look.
    Cover CorrectWaitEnded();
    /// A wrong answer: false when the cover takes it; otherwise the wrong-answer lock.
    bool WrongDo();
    /// The learn button: the lock ends, the answers open again or the energy-full look shows.
    /// False when no wrong-answer lock is set.
    bool LearnButtonDo();

private:
    bool locked() const { return isCorrectLock_ || isWrongLock_; }

    int energy_num_;
    float energyCreateTime_;
    int energy_current_ = 0;
    Cover cover_ = Cover::Closed;
    bool isCorrectLock_ = false;
    bool isWrongLock_ = false;
};
