-- The practice-exam database. IIS_Exam1 is the layout of all six question
-- tables: three exams that receive the candidate's choices and their three
-- answer keys (the build copies it for the others).
CREATE TABLE IIS_Exam1 (
  ID INTEGER PRIMARY KEY,
  question TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  answer1 TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  answer2 TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  answer3 TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  answer4 TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  correctanswer1 INTEGER NOT NULL DEFAULT 0,
  correctanswer2 INTEGER NOT NULL DEFAULT 0,
  correctanswer3 INTEGER NOT NULL DEFAULT 0,
  correctanswer4 INTEGER NOT NULL DEFAULT 0,
  explanation TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  diagram1 TEXT COLLATE NOCASE,
  question_type TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  catID INTEGER NOT NULL DEFAULT 0,
  cat_desc TEXT COLLATE NOCASE NOT NULL DEFAULT ''
);

CREATE TABLE tblRandom (sl_no INTEGER NOT NULL, Id INTEGER NOT NULL);
CREATE TABLE showans (sl INTEGER PRIMARY KEY, id INTEGER NOT NULL);
CREATE TABLE cat (catid INTEGER PRIMARY KEY, cat_desc TEXT COLLATE NOCASE NOT NULL);
CREATE TABLE cat_scores (
  sl INTEGER PRIMARY KEY,
  catid INTEGER,
  cat_total INTEGER NOT NULL DEFAULT 0,
  Cat_correct INTEGER NOT NULL DEFAULT 0,
  cat_scores INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE "Test Information" (
  test_name TEXT COLLATE NOCASE,
  author_name TEXT COLLATE NOCASE,
  copyright_date TEXT COLLATE NOCASE,
  test_description TEXT COLLATE NOCASE,
  test_disclaimer TEXT COLLATE NOCASE,
  number_of_questions INTEGER
);
