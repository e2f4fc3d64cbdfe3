/*
 * Prints teachers' timetable grids to a real PDF and checks the result from outside, with the
 * pdfinfo and pdftotext commands. The fixture creates six teachers, their subjects and their
 * placed courses, then builds a fresh report for each print. A hook sends the output to a fixed
 * name in a temporary folder, and the test reads that path back for page counts, texts and word
 * positions. Since prints of one test share that name, a PDF has to be examined before the next
 * print replaces it.
 */
#include "printing/grids/ImprimableGrille.h"

#include "framework/base/Crochets.h"
#include "model/calendar/Periodes.h"
#include "model/records/WinMatiere.h"
#include "printing/DestinationPdf.h"
#include "printing/ImpressionRapport.h"
#include "printing/VCLPrint.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace imprimable_grille_pdf_test {

using vok::test::SortieDeCommande;

// A teacher's timetable grid: its name as title, no availability mark (the timetable printable, not built
// here, draws them).
class GrilleEmploiPdf : public TImprimableGrille {
public:
    GrilleEmploiPdf(TRapport& rapport, const TTableRessourcesImp& profs)
        : TImprimableGrille(rapport, std::make_unique<TRessourcesGrilles>(ProfesseurImp))
    {
        // The downcast holds because the constructor has just handed this exact type to the base
        // class. The teachers must be set before the report is printed.
        static_cast<TRessourcesGrilles&>(Source()).DefinirRessources(profs);
    }
    void ImprimerTitre(TBlocImpression& bloc) override
    {
        TRectImp r = bloc.Rect;
        r.Bas = r.Haut + 200;
        EcrireTexte(*bloc.Canevas, r, ".", true, 0, 0, QString::fromStdString(Source().Titre(*OptionsGrille(), 0)));
        // Reports the same 200 as the strip the title was written in, so that what follows in the
        // block starts below it.
        bloc.HauteurUtilisee = 200;
    }
    void DessinerDisponibilites(bool, bool, TMatriceDisponibilites*, TBlocImpression&) override {}
};

// Six teachers, each with its own subject; the sixth's one-place course has a subject too long for its block.
class GrillesPdf : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(ChercherPeriodeAnneeComplete());
        profs = {prof1, prof2, Professeur("BERNARD"), Professeur("PETIT"), Professeur("ROUX"), Professeur("LEROY")};
        // In the order of profs. The last word of the sixth, "Lycee", is what the test later looks
        // for under the grid.
        const std::array<const char*, 6> libelles = {"Maths", "Anglais", "Histoire", "Musique", "Physique",
                                                     "Sciences vie et Terre Lycee"};
        for (size_t i = 0; i < profs.size(); ++i) {
            ASSERT_TRUE(CreerMatiere("M" + std::to_string(i), libelles[i]));
            // Read at once, while the subject just created is still the table's current record.
            const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
            const uint32_t cours = Cours(i == 5 ? 1 : 2, {{GProf, profs[i]}, {GClasse, classe2}});
            // The product comes before the remainder: i = 0 to 5 gives places 16, 18, 20, 22, then
            // 16 and 18 again.
            Placer(cours, static_cast<uint32_t>(16 + 2 * i % 8), S::Toutes());
            TCours* t = TableCoursCourante();
            ASSERT_TRUE(XiLireArticle(t, cours));
            // The subject is set on the course's current record, which therefore has to be read
            // first and written back after.
            t->Matiere = matiere;
            ASSERT_TRUE(XiModifier(t));
            sujets.push_back(libelles[i]);
        }
    }

    // The teachers' grids printed to the PDF destination; the file's path.
    std::string Imprimer(int32_t grillesParPage, bool grandePolice)
    {
        TRapport rapport;
        rapport.Options().Orientation = poPortrait;
        TTableRessourcesImp table;
        for (uint32_t p : profs)
            table.Ajouter(p, ProfesseurImp);
        auto* grille = new GrilleEmploiPdf(rapport, table);
        auto options = std::make_unique<TOptionsImprimableEmploi>();
        // Last place and last day are indexes and are included: day 4 is the fifth one, Friday.
        options->RenduGrille.HeureFin = 7;
        options->RenduGrille.JourFin = 4;
        options->FiltreCours = 0;
        options->Periode = ::PeriodeCourante();
        options->Semaines = S::Toutes();
        TRenduCoursVOK& r = options->RenduCoursVOK();
        // Every item of the course text is switched off, the subject among them, so it has to be
        // switched on again after this loop. With the subject alone in a block, the large font
        // decides whether it fits.
        for (TypeInfoRenduCours* e : {&r.Matiere, &r.Professeur, &r.ClasseGroupePartie, &r.Salle,
                                      &r.AutresClassesGroupes, &r.Site, &r.Alternance, &r.Ponderation,
                                      &r.LibelleCours, &r.DateClotureNotation})
            *e = {0, 0};
        r.Matiere.Actif = 1;
        options->NbGrillesMaxParPage = grillesParPage;
        grille->AffecterOptionsGrille(std::move(options));
        grille->Options().GestionRenvois = impRenvoisSousBloc;
        if (grandePolice)
            // Never smaller than 28 points: the long subject cannot fit one place.
            grille->Options().Police = {"Arial", 28, 28};
        rapport.Imprimer();
        return (dossier / "grilles.pdf").string();
    }

    std::vector<uint32_t> profs;
    std::vector<std::string> sujets;
    // Declared before the hook whose function uses it: members are destroyed in reverse order, so
    // the hook goes away while the folder still exists.
    vok::test::DossierTemporaire dossier{"vok-grilles"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("grilles.pdf"); }};
};

// The same number as first and last page limits the extraction to page n, counted from 1, and the
// final dash sends the text to standard output.
std::string PageDuPdf(const std::string& pdf, int32_t n)
{
    return SortieDeCommande("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -");
}

TEST_F(GrillesPdf, PagesOfTheGridsAndTheirTexts)
{
    // Six grids: two a page fill 3 pages, four a page give 4 + 2 on 2 pages.
    for (const auto& [parPage, pages] : std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {4, 2}}) {
        const std::string pdf = Imprimer(parPage, false);
        const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
        // The spaces are those pdfinfo uses to align its values, and the line break ends the
        // number, so a longer number starting with the same digit does not match.
        EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos)
            << parPage << info;
    }

    const std::string pdf = Imprimer(1, true);
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    ASSERT_NE(info.find("Pages:           6\n"), std::string::npos) << info;
    const std::array<const char*, 6> noms = {"MARTIN", "DURAND", "BERNARD", "PETIT", "ROUX", "LEROY"};
    for (size_t i = 0; i < noms.size(); ++i) {
        int32_t page = 0;
        // The page is searched by the teacher's name, so the test does not depend on the order of
        // the grids. No match leaves 0, which the assertion below refuses.
        for (int32_t n = 1; n <= 6 && page == 0; ++n)
            if (PageDuPdf(pdf, n).find(noms[i]) != std::string::npos)
                page = n;
        ASSERT_GT(page, 0) << noms[i];
        const std::string texte = PageDuPdf(pdf, page);
        if (i < 5) {
            EXPECT_NE(texte.find(sujets[i]), std::string::npos) << noms[i] << texte;
            continue;
        }
        // The mark in the block, the subject under the grid.
        const std::string boites = SortieDeCommande("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                                    std::to_string(page) + " '" + pdf + "' -");
        // Top of the first word equal to mot, or -1 when there is none. The pattern reads yMin
        // from the word's tag and wants the text between ">" and "<", so a part of a word does not
        // match; escaping keeps the parentheses of "(1)" literal. The values grow from the top of
        // the page downwards, so a larger one is lower.
        const auto haut = [&](const QString& mot) {
            const QRegularExpression re(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>") + QRegularExpression::escape(mot) +
                                        QStringLiteral("<"));
            const auto m = re.match(QString::fromStdString(boites));
            return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
        };
        const double marque = haut(QStringLiteral("(1)")), renvoi = haut(QStringLiteral("Lycee"));
        EXPECT_GT(marque, 0) << boites;
        EXPECT_GT(renvoi, marque) << "le renvoi sous la grille";
        const double dernier = haut(QStringLiteral("Vendredi"));
        EXPECT_GT(renvoi, dernier);
    }
}

} // namespace imprimable_grille_pdf_test
