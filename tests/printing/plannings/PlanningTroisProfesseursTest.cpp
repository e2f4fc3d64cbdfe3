#include "model/records/WinMatiere.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/BlocsPlanning.h"
#include "printing/plannings/CadrePagePlanning.h"
#include "printing/plannings/ConstructionTextesBloc.h"
#include "printing/plannings/CoursDuJourPlanning.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/JoursPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/TextesBlocsPlanning.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace planning_trois_professeurs_test {

using vok::test::SortieDeCommande;

// The placement school with a subject on each placed course and a third teacher (a weekly course on Monday
// and, alone on Tuesday, a course of weeks A), printed one teacher a page to the PDF destination by a test
// engine: it stands for the planning print engine of the timetable print forms, not built yet, and walks
// the days, groups and blocks as that engine does, each block labelled by the texts built from the base.
class PlanningTroisProfesseurs : public vok::test::EcolePlacement {
protected:
    static constexpr int32_t Places = 8;
    vok::test::DossierTemporaire dossier{"vok-planning-trois"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("planning.pdf"); }};
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    vok::test::GardeValeur<TOptionsPlanning> options{OptionsPlanning()};
    vok::test::GardeValeur<uint8_t> genre{GenrePlanning(), uint8_t(gplProfesseurs)};
    uint32_t prof3 = 0, maths = 0, anglais = 0;
    std::map<uint32_t, std::vector<std::string>> matieresParProf, classesParProf;

    void Matiere(uint32_t cours, const std::string& libelle)
    {
        ASSERT_TRUE(CreerMatiere(libelle.substr(0, 4), libelle));
        const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        c->Matiere = matiere;
        ASSERT_TRUE(XiModifier(c));
    }

    void SetUp() override
    {
        EcolePlacement::SetUp();
        prof3 = Professeur("BERNARD");
        maths = Cours(2, {{GProf, prof3}, {GClasse, classe2}});
        Placer(maths, 4, S::Toutes());
        anglais = Cours(2, {{GProf, prof3}, {GClasse, classe1}}, PeriodeCours::SemaineA);
        Placer(anglais, Places + 0, SemainesA());
        const std::vector<std::pair<uint32_t, const char*>> matieres = {
            {c1, "Français"},      {c2, "Histoire"},    {c9, "Musique"},     {c4, "Physique"},
            {coursA, "Allemand"},  {coursB, "Espagnol"}, {c11, "Technologie"}, {maths, "Mathématiques"},
            {anglais, "Anglais"}};
        for (auto [cours, libelle] : matieres)
            Matiere(cours, libelle);
        matieresParProf = {{prof1, {"Français", "Histoire", "Musique"}},
                           {prof2, {"Physique", "Allemand", "Espagnol", "Technologie"}},
                           {prof3, {"Mathématiques", "Anglais"}}};
        // The classes (a part for DURAND's course of 6A1) a teacher's blocks name.
        classesParProf = {{prof1, {"6A", "6B"}}, {prof2, {"6A1", "6B"}}, {prof3, {"6A", "6B"}}};

        VokCanvasDestination().SetSurImprimante(true);
        VokPrinter().SetOrientation(1);
        VokPrinter().Canvas().Font = QFont(QStringLiteral("Arial"));
        OptionsPlanning().TitreDePage[gplProfesseurs] = "Planning des professeurs";
        TEtatPlanning& e = EtatPlanning();
        e = TEtatPlanning{};
        e.FamillePlanning = 3;
        e.EntetePage = true;
        e.Disposition = 3; // landscape, the hours across, the days down
        e.MaxCoursParGroupe = 15;
        e.PremierJour = 1;
        e.DernierJour = 5;
        e.PremiereHeure = 0;
        e.FinHeures = Places;
        e.NombreHeures = Places;
        e.MargeGauche = e.MargeHaut = e.MargeDroite = e.MargeBas = 200;
        e.HauteurPolice = e.HauteurLigneTitre = 60;
        e.HauteurPoliceMin = 20;
        e.PlanningsEnLargeur = e.PlanningsEnHauteur = 1;
        e.YEnteteInitiale = 0;
        e.YBandeHeuresInitiale = 200;
        e.OrigineX = e.OrigineXInitiale = 600;
        e.OrigineY = e.OrigineYInitiale = 300;
        e.HauteurUnite = 400;
        e.LargeurUnite = (VokPrinter().PageWidth() - e.MargeGauche - e.MargeDroite - e.OrigineX) / Places;
        e.BordDroit = e.OrigineX + Places * e.LargeurUnite;
        e.BordBas = e.OrigineY + 5 * e.HauteurUnite;
        e.HauteurUtile = e.BordBas + 100;
    }
    void TearDown() override { VokCanvasDestination().SetSurImprimante(false); }

    // What a block takes from its course: the places and the half of its weeks, over a base of one period.
    static TCoursDuBloc Infos(uint32_t cours)
    {
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, cours));
        TCoursDuBloc b;
        b.Place = c->Place;
        b.Duree = c->Duree;
        b.Matiere = c->Matiere;
        b.Alternance = AlternanceSurPeriode(uint8_t(std::min<int>(c->Periode, 2)), S::Toutes(), SemainesA(),
                                            SemainesB(), 1);
        return b;
    }

    // One page per teacher: the frame, the teacher's name, then each block framed and labelled.
    std::map<uint32_t, TRectanglePlanning> Imprimer(const std::vector<uint32_t>& profs)
    {
        std::map<uint32_t, TRectanglePlanning> rectangles;
        TEtatPlanning& e = EtatPlanning();
        int32_t pages = 0;
        OuvrirDocumentPlanning();
        for (size_t i = 0; i < profs.size(); ++i) {
            e.GenreImprime = GProf;
            e.RessourceImprimee = profs[i];
            DessinerCadrePage(pages);
            DefinirHauteurPolice(e.HauteurPolice);
            EcrireTexte(0, e.OrigineY, QString::fromStdString(NomProfesseur(profs[i])));
            const bool discontinus = HorairesDiscontinus(e);
            for (int32_t jour = 0; jour < 5; ++jour) {
                for (const TGroupePlanning& g : BatirIntervallesDuJour(jour, e, TPeriodePlanning{})) {
                    for (const TBlocPlanning& b : BatirBlocsDuGroupe(g, Infos, Places, discontinus)) {
                        const TRectanglePlanning r = RectangleDuBloc(b, e, Places);
                        rectangles[b.Cours] = r;
                        DessinerCadre(r.X1, r.Y1, r.X2, r.Y2);
                        std::vector<TTexteBloc> textes;
                        TContexteTextesBloc contexte;
                        contexte.Alternance = b.Alternance;
                        EXPECT_TRUE(ConstruireTextesDuBloc(b.Cours, textes, e, contexte));
                        const int32_t hauteur = e.HauteurPolice;
                        TMesureBloc m;
                        do {
                            m = MesurerTextesBloc(textes, r.X1, r.X2, r.Y1, r.Y2, b.Alternance, BlocAvecHoraire(b, e),
                                                  discontinus, g.Cours.size(), e, MesureImprimante());
                            if (m.Ajuster)
                                e.HauteurPolice = HauteurPoliceReduite(e.HauteurPolice, e.HauteurPoliceMin,
                                                                       e.ReductionRapide);
                        } while (m.Ajuster);
                        if (m.Repartir)
                            DessinerTextesBloc(textes, r.X1, r.X2, r.Y1, m.Decalage, r.Y2);
                        else
                            DessinerTextesRepartis(textes, r.X1, r.X2, r.Y1, m.Decalage, r.Y2, b.Alternance);
                        EXPECT_EQ(textes[0].Renvoi, 0u) << textes[0].Matiere.toStdString();
                        e.HauteurPolice = hauteur;
                    }
                }
            }
            NouvellePagePlanning(i + 1 == profs.size());
        }
        FermerDocumentPlanning(true, true);
        return rectangles;
    }
};

TEST_F(PlanningTroisProfesseurs, EachPageBearsItsTeachersSubjectsAndTheHeader)
{
    const std::vector<uint32_t> profs = {prof1, prof2, prof3};
    Imprimer(profs);
    const std::string pdf = (dossier / "planning.pdf").string();
    EXPECT_NE(SortieDeCommande("pdfinfo '" + pdf + "'").find("Pages:           3\n"), std::string::npos);
    for (size_t i = 0; i < profs.size(); ++i) {
        const std::string page = std::to_string(i + 1);
        SCOPED_TRACE("page " + page);
        const std::string texte = SortieDeCommande("pdftotext -raw -f " + page + " -l " + page + " '" + pdf + "' -");
        EXPECT_NE(texte.find("Page " + page), std::string::npos) << texte;
        EXPECT_NE(texte.find("Planning des professeurs"), std::string::npos) << texte;
        EXPECT_NE(texte.find(NomProfesseur(profs[i])), std::string::npos) << texte;
        for (const std::string& classe : classesParProf.at(profs[i]))
            EXPECT_NE(texte.find(classe), std::string::npos) << classe << "\n" << texte;
        for (const auto& [prof, matieres] : matieresParProf)
            for (const std::string& m : matieres)
                EXPECT_EQ(texte.find(m) != std::string::npos, prof == profs[i]) << m << "\n" << texte;
    }
}

TEST_F(PlanningTroisProfesseurs, ACourseOfOneFortnightAloneFillsTheUpperHalfOfItsRow)
{
    const auto rectangles = Imprimer({prof3});
    const std::string base = (dossier / "page").string();
    SortieDeCommande("pdftoppm -r 60 -png -f 1 -l 1 -singlefile '" + (dossier / "planning.pdf").string() + "' '" + base + "'");
    QImage image(QString::fromStdString(base + ".png"));
    ASSERT_FALSE(image.isNull());
    const double sx = double(image.width()) / VokPrinter().PageWidth();
    const double sy = double(image.height()) / VokPrinter().PageHeight();
    const TEtatPlanning& e = EtatPlanning();
    // The row of a block's day, in the picture: ink from its top down to where the block ends.
    auto encre = [&](uint32_t cours) {
        const TRectanglePlanning r = rectangles.at(cours);
        const int32_t haut = r.Y1 + e.MargeHaut, bas = haut + e.HauteurUnite;
        const QRect zone(QPoint(int((r.X1 + e.MargeGauche) * sx) - 2, int(haut * sy) - 2),
                         QPoint(int((r.X2 + e.MargeGauche) * sx) + 2, int(bas * sy) + 2));
        return std::pair{vok::test::EtendueEncre(image, Qt::white, zone), int(bas * sy)};
    };
    const auto [entier, basEntier] = encre(maths);
    const auto [demi, basDemi] = encre(anglais);
    ASSERT_FALSE(entier.isEmpty());
    ASSERT_FALSE(demi.isEmpty());
    const int rangee = int(e.HauteurUnite * sy);
    EXPECT_NEAR(entier.bottom(), basEntier, 2) << "un cours de chaque semaine prend toute la rangée";
    EXPECT_NEAR(demi.bottom(), basDemi - rangee / 2, 2) << "un cours de semaine A seul en prend la moitié haute";
    EXPECT_NEAR(demi.top(), entier.top() + rangee, 2);
}

} // namespace planning_trois_professeurs_test
