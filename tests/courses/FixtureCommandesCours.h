#pragma once

// A base of two calendars (trimesters on rank 1, semesters on rank 2) for the tests of the commands on
// courses, under the hooks of the start-up; the active period, the closed periods and the course selection
// are set by the test. The chooser and the displays stand for the course list window (courses/ui, a window
// layer that the core's test programs do not start): the chooser answers the rows the test scripts and
// records what it was asked.

#include "courses/CrochetsCommandesCours.h"
#include "courses/WinTraiterCours.h"
#include "model/calendar/Alternances.h"
#include "model/records/Disciplines.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/MessagesEnregistres.h"

#include "model/courses/FixtureOperationsCours.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vok::test {

class FixtureCommandesCours : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        Installer(SemainesCourantes(), S::Toutes());
        Installer(PeriodeChoisie(), PeriodeChoisie());
        Installer(PreferencesUtilisateur().AfficherConfirmations, true);
        ViderContexteCours(ContexteCoursCourant());
        InitialiserContexteCours(ContexteCoursCourant());
        // Stands for the course list window (courses/ui, not started by the core's test programs).
        Installer(CrochetsDesCommandesCours().Choisir,
                  [this](const TDemandeChoixCours& demande, TReponseChoixCours& reponse) {
                      demandes.push_back(demande);
                      if (choix.empty())
                          return false;
                      const std::string texte = choix.front();
                      choix.pop_front();
                      for (size_t r = 0; r < demande.Lignes.size(); ++r)
                          if (!demande.Lignes[r].empty() && demande.Lignes[r][0] == texte)
                              reponse.Ligne = int32_t(r + 1);
                      reponse.Valeur = valeurModalite;
                      reponse.EtatCoEnseignement = coEnseignement;
                      return reponse.Ligne > 0 || demande.Modalites;
                  });
        // Stand for the alternation and discipline choosers of the settings windows where the program does not
        // start them (the core's test programs): the record whose code comes next in `choix`.
        const auto parCode = [this](bool (*chercher)(const std::string&), uint32_t (*courant)()) {
            return [this, chercher, courant](uint32_t& choisi, const TRectangleCellule&) {
                if (choix.empty())
                    return false;
                const std::string code = choix.front();
                choix.pop_front();
                if (!chercher(code))
                    return false;
                choisi = courant();
                return true;
            };
        };
        if (!CrochetsDesCommandesCours().ChoisirAlternance)
            Installer(CrochetsDesCommandesCours().ChoisirAlternance,
                      parCode([](const std::string& c) { return ChercherAlternanceDeCode(c); }, [] { return AlternanceCourante(); }));
        if (!CrochetsDesCommandesCours().ChoisirDiscipline)
            Installer(CrochetsDesCommandesCours().ChoisirDiscipline,
                      parCode([](const std::string& c) { return ChercherDisciplineParNom(c); },
                              [] { return XiNumeroCourant(cadre::Handle(TableDiscipline)); }));
        Installer(CrochetsDesCommandesCours().SelectionnerCours,
                  [this](uint32_t cours, bool ligne) { selectionnes.push_back({cours, ligne}); });
        ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
        trimestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
        CreerRelationsParDefautDuCalendrier(trimestres);
        ASSERT_TRUE(CreerPeriode("T1", Semaines(1, 12), trimestres));
        t1 = PeriodeCourante();
        ASSERT_TRUE(CreerPeriode("T2", Semaines(13, 30), trimestres));
        t2 = PeriodeCourante();
        ASSERT_TRUE(CreerPeriode("T3", Semaines(31, 52), trimestres));
        t3 = PeriodeCourante();
        ASSERT_TRUE(CreerCalendrier("Semestres", 1, 2));
        semestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
        CreerRelationsParDefautDuCalendrier(semestres);
        ASSERT_TRUE(CreerPeriode("S1", Semaines(1, 20), semestres));
        s1 = PeriodeCourante();
        Activer(IdentPeriodeAnneeComplete());
    }
    void TearDown() override
    {
        ViderContexteCours(ContexteCoursCourant());
        InitialiserContexteCours(ContexteCoursCourant());
        FixtureOperationsCours::TearDown();
    }

    // The period chosen in the main window, and the weeks of the calendars that follow it.
    static void Activer(uint32_t periode)
    {
        PeriodeChoisie() = periode;
        SemainesCourantes() = DomaineSemainesPeriode(periode);
        CalculerSemainesDesCalendriersCourants();
        CalculerSemainesDesCalendriers();
    }
    static void Cloturer(uint32_t periode)
    {
        ASSERT_TRUE(XiLireArticle(HandlePeriodes(), periode));
        ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
        Activer(PeriodeChoisie());
    }
    // A normal course of the calendar over the weeks, extracted and in the displayed weeks.
    static uint32_t CoursDe(uint32_t calendrier, const S& potentiel = S::Toutes())
    {
        const uint32_t cours = Cours(potentiel);
        Changer(cours, [&](TCours& c) {
            c.Calendrier = calendrier;
            c.EstExtrait = 1;
            c.DansDomaine = 1;
            c.Fractionnable = 1;
        });
        // An identifier of its own, as the program gives each new course.
        EXPECT_TRUE(ChercherCours(cours));
        NouvelIdentifiantCoursCourant();
        return cours;
    }
    static void Changer(uint32_t cours, const std::function<void(TCours&)>& changer)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        changer(*c);
        ASSERT_TRUE(XiModifier(c));
    }
    static void Selectionner(std::vector<uint32_t> cours)
    {
        ContexteCours& x = ContexteCoursCourant();
        InitialiserContexteCours(x);
        for (uint32_t c : cours)
            AjouterDansListeTrieeSansDoublon(c, x.Cours);
    }
    static std::vector<uint32_t> Selection()
    {
        const TListeCardinaux& l = ContexteCoursCourant().Cours;
        return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
    }
    // The other pieces of the course's identifier, in record order.
    static std::vector<uint32_t> Morceaux(uint32_t cours)
    {
        const uint32_t identifiant = Lu(cours).IdentifiantCours;
        std::vector<uint32_t> autres;
        TCours* h = TableCoursCourante();
        for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
            if (XiNumeroCourant(h) != cours && h->IdentifiantCours == identifiant)
                autres.push_back(XiNumeroCourant(h));
        return autres;
    }

    uint32_t trimestres = 0, semestres = 0, t1 = 0, t2 = 0, t3 = 0, s1 = 0;
    // The first cells of the rows the chooser picks, one a chooser.
    std::deque<std::string> choix;
    uint32_t valeurModalite = 0;
    uint8_t coEnseignement = 0;
    std::vector<TDemandeChoixCours> demandes;
    std::vector<std::pair<uint32_t, bool>> selectionnes;
};

} // namespace vok::test
