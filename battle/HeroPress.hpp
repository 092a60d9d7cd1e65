#pragma once
// What one press on a hero button does, without the screen: whether the hero is sent, and with
// a battle card, whether this hero carries it and whether the card marks promise it to the next.
// Every press counts, refused or not, so a refused press moves the card's pattern on.

struct HeroPress {
    bool accepted = false;
    /// The hero sent by this press gets the card's effect.
    bool getsCard = false;
    /// The card marks on the buttons are shown: the next accepted press would get the card.
    bool marksShown = false;

    /// Press number whichHero (from 0) on a button that is ready or not, with the energy for its
    /// hero or not; cardLevel 0 (no card) to 3. With level 1 the 1st, 4th, 7th ... press gets
    /// the card, with level 2 all but every third, with level 3 every press.
    static HeroPress Decide(int whichHero, bool ready, bool enoughEnergy, int cardLevel);
};
