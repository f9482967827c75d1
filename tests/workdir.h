// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Test helpers: a fresh working directory per test, since the settings file lives in the
// working directory.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class WorkDir
{
public:
    WorkDir() : previous_(QDir::currentPath())
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir::setCurrent(dir_.path()));
    }
    ~WorkDir() { QDir::setCurrent(previous_); }

    QString path(const QString &name = {}) const { return name.isEmpty() ? dir_.path() : dir_.filePath(name); }

    void write(const QByteArray &content, const QString &name = QStringLiteral("config.ini")) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), content.size());
    }

    QByteArray read(const QString &name = QStringLiteral("config.ini")) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList entries() const
    {
        return QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QString previous_;
    QTemporaryDir dir_;
};
