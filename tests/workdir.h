// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Test helpers: a fresh working directory per test, since the settings file lives in the
// working directory, and a way to act as an ordinary user where the tests run as root.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Runs job in a child process as the unprivileged user "nobody" when the tests run as
// root, for whom file permissions are no obstacle; otherwise runs it here. Gives the
// job's result.
inline int asOrdinaryUser(const std::function<int()> &job)
{
    if (geteuid() != 0)
        return job();
    const pid_t child = fork();
    if (child == 0) {
        // Without root's supplementary groups, or group permissions would still let it in.
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(99);
        _exit(job());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}
