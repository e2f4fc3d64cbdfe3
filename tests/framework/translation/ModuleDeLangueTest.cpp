/*
 * Checks how a language module is chosen from Config.lng, loaded, and swapped for another while
 * registered objects are consulted. The fixture points the data folder at a temporary one, so each
 * test writes its own configuration and module folders before asking anything. What was read from
 * Config.lng is kept until ReinitialiserModulesDeLangue, hence the order: reset, write, then
 * query. The last test follows a change through its two phases, where objects first accept or
 * refuse the module and only then apply it.
 */
#include "framework/base/ModuleDeLangue.h"

#include "framework/translation/DossierLangues.h"

using ModuleDeLangue = DossierLangues;

TEST_F(ModuleDeLangue, ChoixDuModuleSelonLOrdreDesLignes)
{
    const auto dossier = TImplChangementDeLangue::RepertoireExecutable();
    // The first line that matches wins, whatever its precision: Defaut suits every locale, and a
    // bare language such as fr suits both fr-FR and fr-CA. So "fr=C" placed before "fr-FR=B" gives
    // C for fr-FR. A line without an equals sign is skipped, and the last line needs no line
    // ending.
    const struct {
        const char* config;
        uint32_t locale;
        const char* module; // empty: none
    } cas[] = {
        {"Defaut=A\r\nfr-FR=B\r\n", LocaleFrFR, "A"},
        {"fr-FR=B\r\nDefaut=A\r\n", LocaleFrFR, "B"},
        {"fr-FR=B\r\nDefaut=A\r\n", LocaleEnUS, "A"},
        {"fr=C\r\nfr-FR=B\r\n", LocaleFrFR, "C"},
        {"fr=C\r\n", LocaleFrCA, "C"},
        {"FR-fr=B\r\n", LocaleFrFR, ""},  // names match with case
        {"en=E\r\n", LocaleDeDE, ""},
        {"sans egal\r\nfr-FR=B", LocaleFrFR, "B"},
        {"", LocaleFrFR, ""},
    };
    for (const auto& c : cas) {
        // Without this reset, each case would be answered from the configuration read for the
        // first one.
        ReinitialiserModulesDeLangue();
        Ecrire("Config.lng", c.config);
        const auto attendu = *c.module ? dossier / c.module : std::filesystem::path();
        EXPECT_EQ(TImplChangementDeLangue::FichierModulePourLocale(c.locale), attendu) << c.config;
    }
}

TEST_F(ModuleDeLangue, AdresseDeMiseAJourEtMenu)
{
    Ecrire("Config.lng", "CheminMiseAJour=http://a/\r\nMenuChangementDeLangue=Visible\r\n");
    EXPECT_EQ(TImplChangementDeLangue::LireCheminMiseAJour(), ""); // never on the first line
    EXPECT_TRUE(TChangementDeLangue::MenuChangementDeLangueVisible());

    ReinitialiserModulesDeLangue();
    Ecrire("Config.lng", "Defaut=fr\r\nCheminMiseAJour=http://a/b/\r\nMenuChangementDeLangue=Cache");
    EXPECT_EQ(TImplChangementDeLangue::LireCheminMiseAJour(), "http://a/b/");
    EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueVisible());

    // The file is read once per run.
    Ecrire("Config.lng", "Defaut=fr\r\nMenuChangementDeLangue=Visible");
    EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueVisible());

    // Forgets the configuration already read, so that the missing file is really what the next
    // calls meet.
    ReinitialiserModulesDeLangue();
    std::filesystem::remove(Racine / "lang" / "Config.lng");
    EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueVisible());
    EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeLangue(LocaleFrFR));
}

// A file that is no text is read as none, and the loading's report names it.
TEST_F(ModuleDeLangue, UnFichierQuiNEstPasUnTexteNEstPasLu)
{
    // The explicit length 44 keeps the final NUL: 43 bytes of text plus one. The second content
    // ends with 0xC3, a UTF-8 lead byte with nothing after it. Both would otherwise be valid and
    // make the menu visible.
    for (const std::string& config : {std::string("Defaut=fr\r\nMenuChangementDeLangue=Visible\r\n\0", 44),
                                      std::string("Defaut=fr\r\nMenuChangementDeLangue=Visible\r\n\xC3")}) {
        ReinitialiserModulesDeLangue();
        Journal.clear();
        Ecrire("Config.lng", config);
        EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueVisible());
        EXPECT_EQ(TImplChangementDeLangue::FichierModulePourLocale(LocaleFrFR), std::filesystem::path());
        // Two queries but a single report, since the failed read is remembered as well. The
        // assertion is fatal because Journal[0] is read next.
        ASSERT_EQ(Journal.size(), 1u);
        EXPECT_NE(Journal[0].find((Racine / "lang" / "Config.lng").string() + "\u00a0» est endommagé"),
                  std::string::npos)
            << Journal[0];
    }
}

namespace {

// Answers the first phase with a fixed choice and records the handles received in each phase, so
// that a test can tell being asked from being told to apply.
struct Notifiable : INotifiableChangementDeLangue {
    explicit Notifiable(bool accepte) : Accepte(accepte) {}
    bool PreparerChangementDeLangue(THandleModule m) override
    {
        Prepares.push_back(m);
        return Accepte;
    }
    void AppliquerChangementDeLangue(THandleModule m) override { Appliques.push_back(m); }
    bool Accepte;
    std::vector<THandleModule> Prepares, Appliques;
};

} // namespace

TEST_F(ModuleDeLangue, ChangementEnDeuxTemps)
{
    Ecrire("Config.lng", "fr=fr\r\nen=en\r\n");
    Ecrire("fr/a.xml", "<chaine cle=\"A\">a</chaine>");
    Ecrire("en/a.xml", "<chaine cle=\"A\">a</chaine>");

    // Registration takes the address of these local objects, so each is unregistered before the
    // test ends.
    Notifiable oui(true), non(false);
    EXPECT_TRUE(TChangementDeLangue::Inscrire(&oui));
    EXPECT_FALSE(TChangementDeLangue::Inscrire(&oui)); // not notified twice

    EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeLangue(LocaleFrFR));
    ASSERT_EQ(oui.Prepares.size(), 1u);
    ASSERT_EQ(oui.Appliques.size(), 1u);
    const THandleModule fr = oui.Appliques[0];
    EXPECT_EQ(ModuleDeRessourcesProgramme(), fr);
    ASSERT_TRUE(ChainesDuModule(fr).has_value());

    // A module one object refuses is refused as a whole: nobody applies, the installed one stays.
    EXPECT_TRUE(TChangementDeLangue::Inscrire(&non));
    EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeLangue(LocaleEnUS));
    // Asked a second time, but still applied only once: the refusal came between the two phases.
    EXPECT_EQ(oui.Prepares.size(), 2u);
    EXPECT_EQ(oui.Appliques.size(), 1u);
    EXPECT_EQ(ModuleDeRessourcesProgramme(), fr);

    TChangementDeLangue::Desinscrire(&non);
    // With the refusing object gone, the same request succeeds, which shows that the earlier
    // refusal left nothing blocked.
    EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeLangue(LocaleEnUS));
    EXPECT_NE(ModuleDeRessourcesProgramme(), fr);
    EXPECT_FALSE(ChainesDuModule(fr).has_value()); // the previous module was freed

    // A missing module folder loads nothing.
    ReinitialiserModulesDeLangue();
    Ecrire("Config.lng", "Defaut=absent\r\n");
    EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeLangue(LocaleFrFR));
    TChangementDeLangue::Desinscrire(&oui);
}
