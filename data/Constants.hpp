/*
 * Gives names to the strings and integers by which the game's parts refer to the same thing.
 * Strings serve where something is looked up by key, such as screens, backgrounds, settings and
 * event scores; integers serve for ids. Some integer groups have a structure that arithmetic can
 * rely on: question types are separate bits, while cards and enemies come in runs of three. The
 * few static functions classify book ids and name event types from these same values.
 */
#pragma once
// The shared vocabulary of the game: screen, setting and currency keys, and the integer ids of
// books, missions, cards, question types, enemies, weather and islands.

#include <string>
#include <string_view>

// The static constexpr members are implicitly inline, so the header can be included anywhere
// without definitions elsewhere. The string keys are plain const char*: comparing two of them with
// == compares addresses, not text. Put one side in a std::string or std::string_view, as
// GetEventTypeName() does with its parameter.
class Constants {
public:
    // Screen keys; which of them open a page or a window is the page manager's business.
    static constexpr const char* frontpage = "frontpage";
    static constexpr const char* index = "index";
    static constexpr const char* courselist = "courselist";
    static constexpr const char* gamemenu = "gamemenu";
    static constexpr const char* onelesson = "onelesson";
    // The one screen key in capitals; a text comparison is case-sensitive, so "game" would not
    // match it.
    static constexpr const char* GAME = "GAME";
    static constexpr const char* wordlist = "wordlist";
    static constexpr const char* mission = "mission";
    static constexpr const char* badge = "badge";
    static constexpr const char* rank = "rank";
    static constexpr const char* store = "store";
    static constexpr const char* upgrade = "upgrade";
    static constexpr const char* dailygift = "dailygift";
    static constexpr const char* settings = "settings";
    static constexpr const char* events_info = "events_info";
    static constexpr const char* events = "events";
    static constexpr const char* others = "others";
    static constexpr const char* myword = "myword";
    static constexpr const char* passcourse = "passcourse";
    static constexpr const char* needtopass = "needtopass";
    static constexpr const char* worddetail = "worddetail";
    static constexpr const char* username = "username";
    static constexpr const char* learnsteps = "learnsteps";
    static constexpr const char* encourage = "encourage";
    static constexpr const char* tictactoe = "tictactoe";
    static constexpr const char* tugofwar = "tugofwar";
    static constexpr const char* classmode = "classmode";
    static constexpr const char* lessontype = "lessontype";
    // Differs from GAME and gamemenu in text as well as in name; the three are separate keys.
    static constexpr const char* games = "games";
    static constexpr const char* widget = "widget";
    static constexpr const char* upload = "upload";
    static constexpr const char* download = "download";
    static constexpr const char* story = "story";
    static constexpr const char* credits = "credits";
    static constexpr const char* news = "news";
    static constexpr const char* howtouse = "howtouse";
    static constexpr const char* theories = "theories";
    static constexpr const char* lottery = "lottery";
    static constexpr const char* getcard = "getcard";

    // Battle backgrounds, loaded by name.
    static constexpr const char* BackGround_Desert = "BackGround_Desert";
    // The text itself is what loading goes by, so a changed value must be matched by the name of
    // the background it loads.
    static constexpr const char* BackGround_WoodHouse = "BackGround_WoodHouse";
    static constexpr const char* BackGround_WinterHouse = "BackGround_WinterHouse";
    static constexpr const char* BackGround_Library = "BackGround_Library";
    static constexpr const char* BackGround_SkyPlatform = "BackGround_SkyPlatform";
    static constexpr const char* BackGround_Sunset = "BackGround_Sunset";
    static constexpr const char* BackGround_LanguageBridge = "BackGround_LanguageBridge";
    static constexpr const char* BackGround_UnderTheSea = "BackGround_UnderTheSea";

    // Currency ids of the player-data store.
    static constexpr const char* IGC_gold = "gold";
    // The id is the key on the store's side too, so changing the text here alone would make it
    // refer to a different currency.
    static constexpr const char* IGC_diamond = "diamond";

    // Keys of the User table.
    static constexpr const char* User_selectedBookIndex = "selectedBookIndex";
    // Each of these values is the constant's name without its User_ prefix. A changed value would
    // no longer find what was saved under the old key, whereas renaming only the constant leaves
    // saved data alone.
    static constexpr const char* User_selectedIslandIndex = "selectedIslandIndex";
    static constexpr const char* User_selectedSoldier = "selectedSoldier";
    static constexpr const char* User_unlockedSoldier = "unlockedSoldier";
    static constexpr const char* User_unlockedWeapon = "unlockedWeapon";
    static constexpr const char* User_selectedSuperPower = "selectedSuperPower";
    static constexpr const char* User_selectedCard = "selectedCard";
    static constexpr const char* User_openSoundEffect = "openSoundEffect";
    static constexpr const char* User_volumeSoundEffect = "volumeSoundEffect";
    static constexpr const char* User_openMusic = "openMusic";
    static constexpr const char* User_volumeMusic = "volumeMusic";
    static constexpr const char* User_openVibration = "openVibration";
    static constexpr const char* User_openKK = "openKK";
    static constexpr const char* User_fontSize = "fontSize";
    static constexpr const char* User_questionType = "questionType";
    // Two separate keys that differ only in the last digit, so a slip between them compiles and
    // reads the other setting.
    static constexpr const char* User_gameType1 = "gameType1";
    static constexpr const char* User_gameType2 = "gameType2";
    static constexpr const char* User_learnMode = "learnMode";
    static constexpr const char* User_numberOfQuestion = "numberOfQuestion";
    static constexpr const char* User_optionOfNotification = "optionOfNotification";
    static constexpr const char* User_totalDefeats = "totalDefeats";
    static constexpr const char* User_totalFinishCourse = "totalFinishCourse";
    static constexpr const char* User_totalFinishGame = "totalFinishGame";
    static constexpr const char* User_cardJSON = "cardJSON";
    static constexpr const char* User_openedIslandIndex = "openedIslandIndex";
    static constexpr const char* User_hasShowLearnsteps = "hasShowLearnsteps";
    static constexpr const char* User_hasShowEncourage = "hasShowEncourage";
    static constexpr const char* User_indexNewsDate = "indexNewsDate";

    // Event score types of the event server.
    static constexpr const char* EventType_correct_num = "correct_num";
    // GetEventTypeName() has one branch for each of these three types. A type added here without a
    // branch there gets an empty name.
    static constexpr const char* EventType_star_num = "star_num";
    static constexpr const char* EventType_total_defeats = "total_defeats";

    // Question types, as bits.
    static constexpr int Question_Meaning = 1;
    // Each type has its own bit, so a set of types fits in one int: meaning with spelling is 1 | 4
    // = 5, and 5 & 2 = 0 shows that listening is not in it. All three together make 7.
    static constexpr int Question_Listening = 2;
    // A further type would need the next free bit, 8; a value such as 3 would read as meaning and
    // listening together.
    static constexpr int Question_Spelling = 4;

    // Mission status.
    static constexpr int Status_Lock = 0;  // in progress
    static constexpr int Status_Get = 1;   // reward collectable
    static constexpr int Status_Done = 2;  // collected today

    // Missions: 0 to 6 daily, 7 and 8 days in total, 9 to 11 consecutive days.
    static constexpr int Mission_Daily_Gift = 0;
    static constexpr int Mission_Daily_ADs = 1;
    static constexpr int Mission_Daily_FinishNewCourse = 2;
    static constexpr int Mission_Daily_FinishOldCourse = 3;
    static constexpr int Mission_Daily_Defeats = 4;
    static constexpr int Mission_Daily_FinishGame = 5;
    static constexpr int Mission_Daily_UseTime = 6;
    // The daily range ends just before this id, so a new daily mission cannot be added in sequence
    // without moving the ids from here on.
    static constexpr int Mission_Acc_FinishCourse = 7;
    static constexpr int Mission_Acc_UseTime = 8;
    static constexpr int Mission_Cont_Produce = 9;
    static constexpr int Mission_Cont_Correct = 10;
    static constexpr int Mission_Cont_Use = 11;
    // One more than the last id, so a loop from 0 while below this value meets every mission once.
    // It stays right only while the ids have no gaps.
    static constexpr int Total_Missions = 12;

    // Cards: id = type * 3 + level - 1.
    static constexpr int Card_Bubble_lv1 = 0;
    static constexpr int Card_Bubble_lv2 = 1;
    static constexpr int Card_Bubble_lv3 = 2;
    static constexpr int Card_Blood_lv1 = 3;
    // By the rule above, type 1 at level 2 gives 1 * 3 + 2 - 1 = 4.
    static constexpr int Card_Blood_lv2 = 4;
    static constexpr int Card_Blood_lv3 = 5;
    static constexpr int Card_Speed_lv1 = 6;
    static constexpr int Card_Speed_lv2 = 7;
    static constexpr int Card_Speed_lv3 = 8;
    static constexpr int Card_Attack_lv1 = 9;
    // The rule also runs backwards: 10 / 3 = 3 is the attack type, and 10 % 3 + 1 = 2 is the
    // level.
    static constexpr int Card_Attack_lv2 = 10;
    static constexpr int Card_Attack_lv3 = 11;
    // Four types times three levels. It equals Total_Missions only by coincidence, so the two must
    // not stand in for each other.
    static constexpr int Total_Cards = 12;

    // The type numbers are the multipliers in the card id rule, so reordering them would break the
    // link with the ids above.
    static constexpr int Card_Type_Bubble = 0;
    static constexpr int Card_Type_Blood = 1;
    static constexpr int Card_Type_Speed = 2;
    static constexpr int Card_Type_Attack = 3;
    // A fifth type would take number 4 and card ids 12 to 14, and both totals would have to grow
    // with it.
    static constexpr int Total_CardTypes = 4;

    // Word books; 12 is defined but offered nowhere.
    static constexpr int Book_TOEIC = 0;
    // Word books use small consecutive ids, well below the learner's lists, which start at 80.
    static constexpr int Book_Harwell = 1;
    static constexpr int Book_GEPT1 = 2;
    static constexpr int Book_GEPT2 = 3;
    static constexpr int Book_GEPT3 = 4;
    static constexpr int Book_Elementary = 5;
    static constexpr int Book_Junior1 = 6;
    static constexpr int Book_Junior2 = 7;
    static constexpr int Book_Junior3 = 8;
    static constexpr int Book_Senior1 = 9;
    static constexpr int Book_Senior2 = 10;
    static constexpr int Book_Senior3 = 11;
    static constexpr int Book_TOEFL = 12;

    // The learner's lists: the three collection marks, often wrong, due for review.
    static constexpr int Book_Blue = 80;
    // The lists are recognised by exact value and not by range: 83 would count as an ordinary book
    // until IsCollectedBook() is extended.
    static constexpr int Book_Red = 81;
    static constexpr int Book_Green = 82;
    // This list and the next are special but not collected: for 90, IsSpecialBook() is true and
    // IsCollectedBook() false.
    static constexpr int Book_Wrong = 90;
    static constexpr int Book_Suggestion = 91;

    // Islands, one per letter; the battle plays the first eight.
    static constexpr int Island_A = 0;
    // The id is the letter's distance from A, so H is 7 and O is 14.
    static constexpr int Island_B = 1;
    static constexpr int Island_C = 2;
    static constexpr int Island_D = 3;
    static constexpr int Island_E = 4;
    static constexpr int Island_F = 5;
    static constexpr int Island_G = 6;
    static constexpr int Island_H = 7;
    // The first island past the eight that the battle plays, whose ids are 0 to 7.
    static constexpr int Island_I = 8;
    static constexpr int Island_J = 9;
    static constexpr int Island_K = 10;
    static constexpr int Island_L = 11;
    static constexpr int Island_M = 12;
    static constexpr int Island_N = 13;
    static constexpr int Island_O = 14;

    // The weather ids run from 0 to 4 without gaps, but no total is defined for them, so a loop
    // over them needs its own bound.
    static constexpr int Weather_Normal = 0;
    static constexpr int Weather_Rain = 1;
    static constexpr int Weather_Snow = 2;
    static constexpr int Weather_Cloudy = 3;
    static constexpr int Weather_Night = 4;

    // Enemy kinds of the wave tables; 22 to 33 each pick one of two kinds when they spawn.
    static constexpr int Enemy_Normal = 0;
    // Up to 14 the ids follow family * 3 + size, with size 0 for the plain kind, 1 for big and 2
    // for super big.
    static constexpr int Enemy_Normal_Big = 1;
    static constexpr int Enemy_Normal_SuperBig = 2;
    static constexpr int Enemy_Fly = 3;
    static constexpr int Enemy_Fly_Big = 4;
    static constexpr int Enemy_Fly_SuperBig = 5;
    static constexpr int Enemy_Shooter = 6;
    // Family 2 with size 1: 2 * 3 + 1 = 7.
    static constexpr int Enemy_Shooter_Big = 7;
    static constexpr int Enemy_Shooter_SuperBig = 8;
    static constexpr int Enemy_Quick = 9;
    static constexpr int Enemy_Quick_Big = 10;
    static constexpr int Enemy_Quick_SuperBig = 11;
    static constexpr int Enemy_Strong = 12;
    static constexpr int Enemy_Strong_Big = 13;
    static constexpr int Enemy_Strong_SuperBig = 14;
    // Stands outside the runs of three. The family and size arithmetic would turn 20 into family
    // 6, size 2, which does not exist, so the boss has to be told apart first.
    static constexpr int Enemy_Boss = 20;
    // From here the runs of three start again at 22, so the offset must be taken off first: for
    // 29, 29 - 22 = 7, where 7 / 3 = 2 is the third pair, normal or shooter, and 7 % 3 = 1 is the
    // big size.
    static constexpr int Enemy_Random_Normal_Strong = 22;
    static constexpr int Enemy_Random_Normal_Strong_Big = 23;
    static constexpr int Enemy_Random_Normal_Strong_SuperBig = 24;
    static constexpr int Enemy_Random_Normal_Fly = 25;
    static constexpr int Enemy_Random_Normal_Fly_Big = 26;
    static constexpr int Enemy_Random_Normal_Fly_SuperBig = 27;
    static constexpr int Enemy_Random_Normal_Shooter = 28;
    static constexpr int Enemy_Random_Normal_Shooter_Big = 29;
    static constexpr int Enemy_Random_Normal_Shooter_SuperBig = 30;
    // The only pair without the normal kind; its three sizes close the range at 33.
    static constexpr int Enemy_Random_Fly_Shooter = 31;
    static constexpr int Enemy_Random_Fly_Shooter_Big = 32;
    static constexpr int Enemy_Random_Fly_Shooter_SuperBig = 33;

    /// True for the learner's lists 80, 81, 82, 90 and 91.
    static bool IsSpecialBook(int book_id);
    /// True for the collection-mark lists 80, 81 and 82.
    static bool IsCollectedBook(int book_id);
    /// The Chinese name of an event score type; empty for an unknown type.
    static std::string GetEventTypeName(std::string_view type);
};
