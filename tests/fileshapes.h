// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The shapes a config.ini may come in: what Kalvori writes, what a person may make of it
// by hand, and what another program may have left under that name. For each, what the
// lenient reading takes from it with a day-first locale (where the file holds no date
// style, dates go day first), and whether it is Kalvori's own file, which a save may
// replace. The tests of the format, of the store and of the main window share them.

#include <QByteArray>
#include <QtTest>

#include <vector>

struct FileShape
{
    const char *name;
    QByteArray content;
    int shutState; // as read
    bool monthFirst; // as read with a day-first locale
    bool kalvoris; // a save may replace it
};

inline const std::vector<FileShape> &fileShapes()
{
    // A line of n characters: a value, then blanks up to that length.
    const auto padded = [](const char *value, qsizetype n) {
        QByteArray line(value);
        return line + QByteArray(n - line.size(), ' ');
    };
    static const std::vector<FileShape> shapes {
        // What Kalvori writes, and what a person may have made of it by hand.
        { "as Kalvori writes it, 11 bytes", "0\r\n#TRUE#\r\n", 0, true, true },
        { "as Kalvori writes it, 12 bytes", "2\r\n#FALSE#\r\n", 2, false, true },
        { "ticked, day first", "1\r\n#FALSE#\r\n", 1, false, true },
        { "greyed, month first", "2\r\n#TRUE#\r\n", 2, true, true },
        { "LF endings", "2\n#TRUE#\n", 2, true, true },
        { "no final line ending", "1\r\n#FALSE#", 1, false, true },
        { "blanks around the values", "  1 \r\n\t#TRUE#  \r\n", 1, true, true },
        { "leading zero", "02\r\n#TRUE#\r\n", 2, true, true },
        { "leading zeros", "002\r\n#TRUE#\r\n", 2, true, true },
        { "lower case", "0\r\n#true#\r\n", 0, true, true },
        { "without number signs", "0\r\nTrue\r\n", 0, true, true },
        { "lower case, no signs, LF", " 1\nfalse\n", 1, false, true },
        { "mixed case with signs", "1\r\n#True#\r\n", 1, true, true },
        { "trailing blank lines", "1\r\n#TRUE#\r\n\r\n\n  \n", 1, true, true },
        { "empty", "", 0, false, true },
        { "one line ending only", "\n", 0, false, true },
        { "blank lines only", "\n\r\n  \n", 0, false, true },
        // The lengths at the limits: a line of 255 characters is a settings line; the
        // reading takes one character more before CR LF and two more before LF, but such
        // a file is not Kalvori's to replace; a first line longer still is none at all.
        { "lines of 255 characters", padded("1", 255) + "\r\n" + padded("#TRUE#", 255) + "\r\n", 1, true, true },
        { "a line of 256 characters and CR LF", padded("1", 256) + "\r\n#TRUE#\r\n", 1, true, false },
        { "a line of 256 characters and LF", padded("1", 256) + "\n#TRUE#\n", 1, true, false },
        { "a line of 257 characters and LF", padded("1", 257) + "\n#TRUE#\n", 1, true, false },
        { "a first line just over the limit", padded("1", 257) + "\r\n#TRUE#\r\n", 0, false, false },
        { "a second line just over the limit", "1\r\n" + padded("#TRUE#", 257) + "\r\n", 1, false, false },
        { "4096 bytes", "1\r\n#TRUE#\r\n" + QByteArray(4096 - 11, '\n'), 1, true, true },
        { "4097 bytes", "1\r\n#TRUE#\r\n" + QByteArray(4097 - 11, '\n'), 1, true, false },
        // Other programs' files, or no settings a person would have written: read as far
        // as the reading can, never replaced.
        { "a file of one byte", "1", 1, false, false },
        { "a third line of content", "1\r\n#TRUE#\r\nkeep me\r\n", 1, true, false },
        { "INI sections", "[General]\nuser=ann\npassword=s3cret\n", 0, false, false },
        { "INI file that starts like the settings", "1\n#TRUE#\n[Account]\npassword=s3cret\n", 1, true, false },
        { "JSON", "{\"theme\": \"dark\"}\n", 0, false, false },
        { "binary", QByteArray::fromHex("7F454C460201010000000000"), 0, false, false },
        { "binary with a line ending", QByteArray::fromHex("00FF0D0A00FEFF"), 0, false, false },
        { "NUL inside a value", QByteArray("1\r\n#TR\0UE#\r\n", 13), 1, false, false },
        { "NUL after the lines", QByteArray("1\r\n#TRUE#\r\n\0", 12), 1, true, false },
        { "first value out of range", "7\r\n#TRUE#\r\n", 0, true, false },
        { "first value 3", "3\r\n#TRUE#\r\n", 0, true, false },
        { "negative first value", "-1\r\n#TRUE#\r\n", 0, true, false },
        { "first value a word", "one\r\n#TRUE#\r\n", 0, true, false },
        { "second value no date style", "1\r\nyes\r\n", 1, false, false },
        { "one sign only", "1\r\n#TRUE\r\n", 1, false, false },
        { "one line only", "1\r\n", 1, false, false },
        { "both values on one line", "1 #TRUE#\r\n", 0, false, false },
        { "both values on one line, a comma between", "1,#TRUE#\r\n", 0, false, false },
        { "overlong first line", QByteArray(100000, '1') + "\r\n#TRUE#\r\n", 0, false, false },
        { "overlong second line", "1\r\n#TRUE#" + QByteArray(100000, ' ') + "\r\n", 1, false, false },
        { "larger than any settings file", "1\r\n#TRUE#\r\n" + QByteArray(5000, '\n'), 1, true, false },
    };
    return shapes;
}

// The columns content, shutState, monthFirst and kalvoris, a row for each shape.
inline void addFileShapeRows()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("shutState");
    QTest::addColumn<bool>("monthFirst");
    QTest::addColumn<bool>("kalvoris");
    for (const FileShape &shape : fileShapes())
        QTest::newRow(shape.name) << shape.content << shape.shutState << shape.monthFirst << shape.kalvoris;
}
