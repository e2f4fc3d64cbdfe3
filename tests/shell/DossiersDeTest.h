#pragma once

#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"

#include <QSettings>
#include <QString>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace vok::test {

// The user's folders (configuration, data, runtime, temporary) in a temporary folder of the test's own, so
// that the program's settings, registry, lock and activation socket are the test's.
class DossiersUtilisateurDeTest {
public:
    DossierTemporaire Dossier{"vok_shell"};
    // Read before the variables below change it.
    QString ConfigurationAvant = ConfigurationUtilisateur();
    GardeVariable Configuration{"XDG_CONFIG_HOME", (Dossier / "config").string()};
    GardeVariable Donnees{"XDG_DATA_HOME", (Dossier / "donnees").string()};
    GardeVariable Execution{"XDG_RUNTIME_DIR", (Dossier / "run").string()};
    GardeVariable Temporaire{"TMPDIR", (Dossier / "tmp").string()};

    DossiersUtilisateurDeTest()
    {
        for (const char* d : {"config", "donnees", "run", "tmp"})
            std::filesystem::create_directories(Dossier / d);
        // Qt keeps the configuration folder it read first (its file dialogs write their history there): point it
        // at this test's, and back at the user's when done, so no test writes into a folder already removed.
        ReglerConfigurationQt(QString::fromStdString((Dossier / "config").string()));
    }
    ~DossiersUtilisateurDeTest() { ReglerConfigurationQt(ConfigurationAvant); }
    DossiersUtilisateurDeTest(const DossiersUtilisateurDeTest&) = delete;
    DossiersUtilisateurDeTest& operator=(const DossiersUtilisateurDeTest&) = delete;
    std::filesystem::path Config() const { return Dossier / "config" / "vok"; }

private:
    static QString ConfigurationUtilisateur()
    {
        const char* xdg = std::getenv("XDG_CONFIG_HOME");
        if (xdg && *xdg)
            return QString::fromLocal8Bit(xdg);
        const char* home = std::getenv("HOME");
        return QString::fromLocal8Bit(home ? home : "") + QStringLiteral("/.config");
    }
    static void ReglerConfigurationQt(const QString& dossier)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier);
    }
};

} // namespace vok::test
