#pragma once

// A base opened as the program opens one, in slot 0, from a folder of the test's own, with the user at the
// message box; closed, its lock let go and its name forgotten at the end.

#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Crochets.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vok::test {

class BaseOuverte : public ::testing::Test {
protected:
    DossierTemporaire dossier{"vok_base_ouverte"};
    MessagesEnregistres messages;
    // Stands for the interface's removable-drive check (lists/ui/), which the core's tests do not start: the
    // base is on a fixed disk.
    TInstallationCrochet<std::function<bool(const std::string&)>> amovible{CrochetsOuverture().LecteurAmovible,
                                                                           [](const std::string&) { return false; }};
    GardeEmplacementBase principale{0};

    void TearDown() override
    {
        FermerBase();
        LibererVerrou(NomBaseCourante());
        FixerNomBaseCourante("");
    }
};

} // namespace vok::test
