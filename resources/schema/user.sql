-- The learner's database as a new install gets it. Rows are inserted by position, so the column
-- order of every table is part of the format. Dates are "yyyy-MM-dd HH:mm:ss" local time.

CREATE TABLE User (key TEXT NOT NULL UNIQUE, value TEXT);

CREATE TABLE MissionRecord (
    id INTEGER NOT NULL UNIQUE,
    get_date TEXT,
    last_do_date TEXT,
    last_do_num INTEGER,
    last_acc_date TEXT,
    last_acc_num INTEGER
);

CREATE TABLE EnglishBookRecord (id INTEGER NOT NULL UNIQUE, course_passed INTEGER, course_star TEXT);

CREATE TABLE IslandLevelRecord (id INTEGER NOT NULL UNIQUE, level_passed INTEGER, level_time TEXT);

CREATE TABLE LearningRecord (
    id INTEGER NOT NULL UNIQUE,
    is_toggled INTEGER,
    correct_answer INTEGER,
    incorrect_answer INTEGER,
    learn_time TEXT
);

-- Nothing else creates the battle selections. Flags of heroes 0-4 and super powers 0-4: heroes 0
-- and 1 and super powers 0 and 1 have no unlock rule, so they come unlocked, and a battle needs at
-- least two heroes chosen.
INSERT INTO User (key, value) VALUES ('selectedSoldier', '1,1,0,0,0');
INSERT INTO User (key, value) VALUES ('unlockedSoldier', '1,1,0,0,0');
INSERT INTO User (key, value) VALUES ('unlockedWeapon', '1,1,0,0,0');
