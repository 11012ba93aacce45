#pragma once
// Two programs on one program folder (a classroom's posts) writing one file at the same
// moment, played out in two threads through the records' test hooks.
#include <functional>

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
