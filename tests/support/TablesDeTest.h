#pragma once

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "framework/base/Crochets.h"
#include "support/BaseDeTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vok::test {

// A fixture for record-table tests: the base of one slot with the program's default settings and every
// table created, the load reports recorded in `rapports`, and on the way out the slot and the next one
// freed, the cascades of the tables tested put back as they were and the globals of loading put back.
class TablesDeTest : public ::testing::Test {
protected:
    TablesDeTest(int32_t slot, std::initializer_list<const cadre::Table*> tables);

    void SetUp() override;
    void TearDown() override;

    // A hook member answered by the test until its end (the last installed is put back first).
    template <class T, class V>
    void Installer(T& crochet, V&& valeur)
    {
        FInstallations.push_back(std::make_shared<TInstallationCrochet<T>>(crochet, T(std::forward<V>(valeur))));
    }

    std::vector<std::string> rapports;

private:
    int32_t FSlot;
    std::vector<const cadre::Table*> FTables;
    std::vector<std::shared_ptr<const void>> FCascades;
    std::unique_ptr<GardeEmplacementBase> FGarde;
    std::vector<std::shared_ptr<void>> FInstallations;
    CrochetsBase FCrochetsBase;
};

} // namespace vok::test
