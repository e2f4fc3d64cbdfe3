#pragma once

// The school of the placement's tests in a base file of the test's own folder ("Ecole/college.vok"), its
// published site beside it by default ("Ecole/college_Html"), the user's registry in the folder and every box
// answered yes; and the files a publication leaves for two teachers, a class and a council session of the base.

#include "councils/WinSessionConseil.h"
#include "datafile/FichiersBase.h"
#include "datafile/Xi.h"
#include "model/calendar/Periodes.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/WinEtablissement.h"
#include "publication/InventaireHTML.h"
#include "publication/SiteHTML.h"
#include "publication/TextesNoFrames.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace vok::test {

class SiteDeTest : public EcolePlacement {
protected:
    // Monday 17 September 2029, 10:00: week 3 of the school year.
    static constexpr double DateDesPages = 47378 + 10.0 / 24;
    // The council session "Conseils du 1er trimestre" of weeks 5 and 6: its record and its Ident.
    uint32_t Session = 0, IdentSession = 0;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(FixerNomBaseCourante((dossier / "Ecole" / "college.vok").string()));
        std::filesystem::create_directories(dossier / "Ecole");
        FixerCheminIndexPublication("");
        const double debut = InfosBase().DateDebutAnnee + 28;
        ASSERT_TRUE(CreerSessionConseil("Conseils du 1er trimestre", 16, 2, debut, debut + 11, 8, 0, 0));
        Session = XiNumeroCourant(cadre::Handle(TableSessionConseil));
        IdentSession = IdentSessionConseil(Session);
    }
    void TearDown() override
    {
        LibererInventaire();
        FixerNomBaseCourante("");
        EcolePlacement::TearDown();
    }

    std::filesystem::path Racine() const { return dossier / "Ecole" / "college_Html"; }
    std::filesystem::path Dossier(uint8_t categorie) const { return Racine() / CategorieSite(categorie).Dossier; }
    std::filesystem::path SansCadres(uint8_t categorie) const
    {
        return Racine() / "noframes" / CategorieSite(categorie).Dossier;
    }
    std::set<std::string> Fichiers(const std::filesystem::path& d) const
    {
        std::set<std::string> r;
        for (const auto& e : std::filesystem::directory_iterator(d))
            r.insert(e.path().filename().string());
        return r;
    }
    static TypeDomaineHebdomadaire Semaines(std::initializer_list<int> liste)
    {
        TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Vide();
        for (int w : liste)
            s.Inclure(w);
        return s;
    }
    // The school's name, on its principal establishment.
    void NommerEtablissement(const std::string& nom)
    {
        if (EtablissementParDefaut() == 0)
            CreerEtablissementsParDefaut();
        ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
        auto* e = cadre::Article<TEtablissement>(TableEtablissement);
        cadre::PoserTexte(e, offsetof(TEtablissement, Nom), sizeof e->Nom, nom);
        ASSERT_TRUE(XiModifier(e));
    }
    // A period of the weeks, and its ident.
    uint32_t IdentPeriode(const std::string& nom, const TypeDomaineHebdomadaire& semaines)
    {
        EXPECT_TRUE(CreerPeriode(nom, semaines, 0));
        return IdentDePeriode(PeriodeCourante());
    }
    // A file of the category, and its copy without frames for a page.
    void Publie(uint8_t categorie, const std::string& nom)
    {
        EcrireFichier(Dossier(categorie) / nom, "<html></html>");
        if (nom.ends_with(".html"))
            EcrireFichier(SansCadres(categorie) / nom, "<html></html>");
    }
    // What the publication leaves of MARTIN's two periods (its pages of weeks 1-10 and 20-30), of DURAND's week
    // 5, of 6A's year and of the council session's planning of week 5, Monday to Wednesday.
    void EcrireFichiersPublies()
    {
        using S = TypeDomaineHebdomadaire;
        for (uint8_t c : {CategoriePublication::Professeurs, CategoriePublication::Classes, CategoriePublication::SessionsConseil})
            ASSERT_TRUE(CreerDossiersCategorie(c));
        const uint32_t t1 = IdentPeriode("Trimestre 1", S::DeA(1, 12)), t2 = IdentPeriode("Trimestre 2", S::DeA(13, 30));
        const uint32_t annee = IdentPeriode("Année", S::DeA(1, 52));
        const std::string martin = NomFichierPublication(IdentProfesseur(prof1), GenreRessourceWeb::Professeur,
                                                         TypePublication::EmploiPeriode, S::Vide());
        Publie(0, martin + CodePeriode(t1) + "S" + CodeSemaines(S::DeA(1, 10)) + ".xml");
        Publie(0, martin + CodePeriode(t2) + "S" + CodeSemaines(S::DeA(20, 30)) + ".xml");
        Publie(0, martin + "S" + CodeSemaines(S::DeA(1, 10)) + ".html");
        Publie(0, martin + "S" + CodeSemaines(S::DeA(20, 30)) + ".html");
        const std::string durand = NomFichierPublication(IdentProfesseur(prof2), GenreRessourceWeb::Professeur,
                                                         TypePublication::EmploiSemaine, Semaines({5}));
        Publie(0, durand + ".xml");
        Publie(0, durand + ".html");
        const std::string classe = NomFichierPublication(IdentClasse(classe1), GenreRessourceWeb::Classe,
                                                         TypePublication::EmploiPeriode, S::Vide());
        Publie(1, classe + CodePeriode(annee) + "S" + CodeSemaines(S::DeA(1, 52)) + ".xml");
        Publie(1, classe + "S" + CodeSemaines(S::DeA(1, 52)) + ".html");
        const std::string planning =
            NomFichierPublication(IdentSession, GenreRessourceWeb::SessionConseil, TypePublication::PlanningConseil,
                                  Semaines({5})) +
            CodeJours(0, 2);
        Publie(4, planning + ".xml");
        Publie(4, planning + ".html");
    }

    DossierTemporaire dossier{"vok-site"};
    RegistreDeTest registre{dossier / "registre.ini"};
    MessagesEnregistres messages{ResultatMessage::Oui};
    GardeValeur<std::function<double()>> horloge{HorlogeDesPages(), [] { return DateDesPages; }};
};

} // namespace vok::test
