#pragma once
// Two programs on one program folder (a classroom's posts) writing one file at the same
// moment: played out in two threads through the records' test hooks, or in two processes
// of the helper b2_poste (tests/aides/Poste.cpp).
#include <QProcess>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/Records.h"

struct DeuxEnregistrements {
    plat::Acces premiere, deuxieme;  // each write's outcome
    bool lance = false;              // the second write started during the first
};

// Runs `premier` in this thread; at its first step that changes the disk (its copy of
// the file made from what it read), `second` runs in another thread, and this one goes
// on once `second` has ended or waits for the file's lock.
DeuxEnregistrements DeuxEnregistrementsALaFois(const std::function<plat::Acces()>& premier,
                                               const std::function<plat::Acces()>& second);

// One post: the helper b2_poste started on a program folder with its arguments (see
// tests/aides/Poste.cpp), or another helper beside the test executables (`programme`); its
// files go as this test's do, with hard links or without (plat::SansLiens).
class Poste {
public:
    Poste(const QString& dossier, const QStringList& arguments, const QString& programme = QStringLiteral("b2_poste"));
    ~Poste();
    // The next line it prints, once printed; empty when it ends first or takes a minute.
    QString ligne();
    // Lets it go on from where it waits for a line.
    void continuer();
    // Its exit code once it has ended; -1 when it crashed or took a minute.
    int fin();
    // What it wrote on its standard error (the message boxes it was shown).
    QString erreurs();

private:
    std::unique_ptr<QProcess> p_;
};
