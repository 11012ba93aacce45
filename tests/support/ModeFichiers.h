#pragma once
// Tests of files that run on a file system that makes hard links and on one that makes
// none (a FAT key, some shared drives): a fixture takes AvecEtSansLiens as its parameter
// and holds a ModeFichiers made from it.
#include <gtest/gtest.h>

#include <string>

#include "platform/Records.h"

namespace test {

// The platform's files go as on the file system chosen, while it lives.
class ModeFichiers {
public:
    explicit ModeFichiers(bool sansLiens) { plat::setSansLiens(sansLiens); }
    ~ModeFichiers() { plat::setSansLiens(false); }
    ModeFichiers(const ModeFichiers&) = delete;
    ModeFichiers& operator=(const ModeFichiers&) = delete;
};

inline std::string NomModeFichiers(const ::testing::TestParamInfo<bool>& i) { return i.param ? "SansLiens" : "AvecLiens"; }

}  // namespace test

// Both file systems, each named in the tests' names.
#define AvecEtSansLiens ::testing::Bool(), test::NomModeFichiers
