#include "DeuxPostes.h"

#include <condition_variable>
#include <mutex>
#include <thread>

DeuxEnregistrements DeuxEnregistrementsALaFois(const std::function<plat::Acces()>& premier,
                                               const std::function<plat::Acces()>& second) {
    std::mutex m;
    std::condition_variable cv;
    bool fini = false, enAttente = false;
    DeuxEnregistrements r;
    std::thread autre;
    const std::thread::id moi = std::this_thread::get_id();
    plat::setCrochetVerrou([&](const QString&) {
        std::lock_guard l(m);
        enAttente = true;
        cv.notify_all();
    });
    plat::setCrochetEcriture([&](const QString&) {
        if (std::this_thread::get_id() != moi || r.lance) return;
        r.lance = true;
        autre = std::thread([&] {
            const plat::Acces a = second();
            std::lock_guard l(m);
            r.deuxieme = a;
            fini = true;
            cv.notify_all();
        });
        std::unique_lock l(m);
        cv.wait(l, [&] { return fini || enAttente; });
    });
    r.premiere = premier();
    if (autre.joinable()) autre.join();
    plat::setCrochetEcriture({});
    plat::setCrochetVerrou({});
    return r;
}
