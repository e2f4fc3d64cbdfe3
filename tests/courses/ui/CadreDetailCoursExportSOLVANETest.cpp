// The export status and print-mode cells of the course list drawn into an image, and the export detail frame
// on the offscreen platform: the sons of a father shown as the export would make them, the columns shown by
// the base and the blockers, and every table, the modified mark, the period and the selection as they were
// once it closes, a failing transformation included.

#include "courses/FixtureCommandesCours.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/ImagesRessources.h"
#include "courses/CellulesCours.h"
#include "courses/StatutsExportCours.h"
#include "courses/ui/CadreDetailCoursExportSOLVANE.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "model/records/GenresRessources.h"
#include "model/calendar/Periodes.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QPainter>

#include <memory>
#include <stdexcept>

namespace test_detail_export {

using namespace vok::test;

class DetailCoursExport : public FixtureCommandesCours {
protected:
    // The cell of the course's column drawn on white; the course table's current record stays the one it was.
    static QImage Cellule(uint32_t cours, int32_t colonne, QSize taille = {20, 16})
    {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(Qt::white);
        TCours* h = TableCoursCourante();
        const uint32_t avant = XiNumeroCourant(h);
        QPainter p(&image);
        DessinerCelluleExportCours(p, colonne, QRect(QPoint(0, 0), taille), cours);
        EXPECT_EQ(XiNumeroCourant(h), avant);
        return image;
    }
    // The pictures drawn as the cell should: at the left 2 pixels in, and at the right edge.
    static QImage Attendue(const char* gauche, const char* droite, QSize taille = {20, 16},
                           TClasseGraphique classe = TClasseGraphique::Png)
    {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        if (gauche) {
            const QImage i = ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Png, gauche));
            p.drawImage(2, (taille.height() - i.height()) / 2, i);
        }
        if (droite) {
            const QImage i = ImageSansFuchsia(ChargerImageRessource(classe, droite));
            p.drawImage(taille.width() - 2 - i.width(), (taille.height() - i.height()) / 2, i);
        }
        return image;
    }
    // Every table of the base as it would be saved.
    static std::vector<uint8_t> Tables() { return BaseCourante()->ConstruireImage(false); }

    // A placed father of two sons with distribution modes, a teacher and a class each.
    void Famille()
    {
        pere = CoursDe(0);
        fils1 = CoursDe(0);
        fils2 = CoursDe(0);
        FixtureOperationsCours::Famille(pere, fils1);
        FixtureOperationsCours::Famille(pere, fils2);
        const uint32_t prof = Professeur("Martin"), classe = Classe("6A");
        for (uint32_t c : {pere, fils1, fils2}) {
            Relation(c, GenreRessource::Professeur, prof);
            Relation(c, GenreRessource::Classe, classe);
            Changer(c, [](TCours& x) {
                x.StatutExportationSolvane = 1;
                x.ModeRepartition = 2;
            });
        }
        // Placed: an unplaced course is not exported as a timetable course.
        for (uint32_t c : {pere, fils1, fils2})
            Placer(c, 3, S::Toutes());
    }
    uint32_t pere = 0, fils1 = 0, fils2 = 0;
};

TEST_F(DetailCoursExport, StatusAndPrintCellsDrawTheirPictures)
{
    const uint32_t vide = CoursDe(0);
    // No student and no teacher: blocked, the red picture with the information one.
    Changer(vide, [](TCours& c) { c.StatutExportationSolvane = 0; });
    EXPECT_EQ(Cellule(vide, ColonneCours::StatusExportSolvane), Attendue("CoursExportSVCours&ServiceRouge", "i+Vert"));
    Changer(vide, [](TCours& c) { c.StatutExportationSolvane = 1; });
    EXPECT_EQ(Cellule(vide, ColonneCours::StatusExportSolvane), Attendue("CoursExportSVCoursRouge", "i+Vert"));
    // Not exported: never any blocker.
    Changer(vide, [](TCours& c) { c.StatutExportationSolvane = 2; });
    EXPECT_EQ(Cellule(vide, ColonneCours::StatusExportSolvane), Attendue("CocheCroixRouge", nullptr));
    // A father that the export turns into its sons: the detail arrow.
    Famille();
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), pere));
    const uint16_t b = BloqueursExportCoursCourant();
    ASSERT_EQ(b & (MasqueBloqueursExport | MasqueAutresBloqueursExport | BloqueurNonPlaceService), 0) << b;
    EXPECT_EQ(Cellule(pere, ColonneCours::StatusExportSolvane),
              Attendue("CoursExportSVCours", "DeployerDetailLigne", {20, 16}, TClasseGraphique::Bitmap));
    // STS-Web: a father is exported through its sons, with the information picture of its diagnostics.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), pere));
    const TEtatExportSTS sts = EtatExportSTSCoursCourant();
    ASSERT_NE(sts.Diagnostics & 1u, 0u);
    ASSERT_LT(sts.Statut, 2);
    EXPECT_EQ(Cellule(pere, ColonneCours::StatusExportSTSWEB), Attendue("CoursExportSTSExportable", "i+Vert"));

    // Print cells: a simple course shows nothing whatever its flags.
    const QImage blanc = Attendue(nullptr, nullptr, {60, 16});
    Changer(vide, [](TCours& c) {
        c.Impression = 3;
        c.TypeImpressionSeances = 2;
    });
    EXPECT_EQ(Cellule(vide, ColonneCours::ImpressionMonoBloc, {60, 16}), blanc);
    EXPECT_EQ(Cellule(vide, ColonneCours::ImpressionSeancesprofs, {60, 16}), blanc);
    Changer(pere, [](TCours& c) {
        c.Impression = 1;
        c.TypeImpressionSeances = 0;
    });
    const QImage coche = ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Png, "CocheVerte"));
    const QImage seule = Cellule(pere, ColonneCours::ImpressionMonoBloc, {60, 16});
    EXPECT_LT(EtendueEncre(seule, Qt::white).right(), coche.width()) << "the tick alone";
    EXPECT_EQ(Cellule(pere, ColonneCours::ImpressionSeancesprofs, {60, 16}), blanc);
    Changer(pere, [](TCours& c) {
        c.Impression = 3;
        c.TypeImpressionSeances = 2;
    });
    const QImage avecTexte = Cellule(pere, ColonneCours::ImpressionMonoBloc, {60, 16});
    EXPECT_GT(EtendueEncre(avecTexte, Qt::white).right(), coche.width() + 4) << "the names after the tick";
    EXPECT_FALSE(EtendueEncre(Cellule(pere, ColonneCours::ImpressionSeancesprofs, {60, 16}), Qt::white).isEmpty());
    avecTexte.save(QStringLiteral("captures/CelluleImpressionMonoBloc.png"));
}

TEST_F(DetailCoursExport, AFathersDetailListsItsSonsAndClosingLeavesTheBaseAsItWas)
{
    Famille();
    const uint32_t autre = CoursDe(0);
    Activer(t2);
    Selectionner({autre});
    EntreeFichierBase(NumeroBaseCourante).SetModifie(false);
    const std::vector<uint8_t> avant = Tables();
    const S semaines = SemainesCourantes();
    const std::array<S, 3> modifiables{SemainesDesCalendriers(0), SemainesDesCalendriers(1), SemainesDesCalendriers(2)};
    {
        std::unique_ptr<TCadreDetailCoursExportSOLVANE> cadre(TQxCustomFrame::Creer<TCadreDetailCoursExportSOLVANE>(nullptr));
        // The whole year is active while the frame lives.
        EXPECT_EQ(PeriodeChoisie(), IdentPeriodeAnneeComplete());
        ASSERT_TRUE(cadre->ChargerCoursExport(pere));
        EXPECT_EQ(cadre->CoursExport(), (std::vector<uint32_t>{fils1, fils2}));
        EXPECT_EQ(Lu(fils1).ModeRepartition, 0) << "the sons as the export makes them";
        TQxSkinListe& l = *cadre->FListeCours;
        EXPECT_EQ(l.RowCount(), 3);
        EXPECT_TRUE(l.ColonneEstAffichee("ColPeriode")) << "several periods";
        EXPECT_FALSE(l.ColonneEstAffichee("ColInformation"));
        EXPECT_EQ(l.LargeurColonneNommee("ColMatiere"), 140);
        cadre->show();
        const QImage image = Capturer(*cadre, QStringLiteral("detail-cours-export"));
        EXPECT_FALSE(EtendueEncre(image, image.pixelColor(image.width() - 1, image.height() - 1)).isEmpty());
    }
    EXPECT_EQ(Tables(), avant);
    EXPECT_FALSE(EntreeFichierBase(NumeroBaseCourante).Modifie());
    EXPECT_EQ(PeriodeChoisie(), t2);
    EXPECT_EQ(SemainesCourantes(), semaines);
    for (int32_t r = 0; r < 3; ++r)
        EXPECT_EQ(SemainesDesCalendriers(r), modifiables[size_t(r)]) << r;
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{autre}));
    EXPECT_EQ(Lu(fils1).ModeRepartition, 2);
}

TEST_F(DetailCoursExport, AnUnplacedFatherShowsTheInformationColumnAndABlockedSonItsReasons)
{
    Famille();
    // Exported with its service but not placed: the sons are shown with the information column.
    for (uint32_t c : {pere, fils1, fils2})
        Changer(c, [](TCours& x) {
            x.StatutExportationSolvane = 0;
            x.Etat = EtatCours::NonPlace;
        });
    // A son without teacher nor class.
    const uint32_t vide = CoursDe(0);
    FixtureOperationsCours::Famille(pere, vide);
    std::unique_ptr<TCadreDetailCoursExportSOLVANE> cadre(TQxCustomFrame::Creer<TCadreDetailCoursExportSOLVANE>(nullptr));
    ASSERT_TRUE(cadre->ChargerCoursExport(pere));
    EXPECT_EQ(cadre->CoursExport(), (std::vector<uint32_t>{fils1, fils2, vide}));
    TQxSkinListe& l = *cadre->FListeCours;
    EXPECT_TRUE(l.ColonneEstAffichee("ColInformation"));
    cadre->show();
    const QImage image = Capturer(*cadre, QStringLiteral("detail-cours-export-service"));
    // Red text in the information column of the first rows, and across the text columns of the blocked one.
    const QImage vue = l.Liste()->viewport()->grab().toImage();
    const auto rouge = [&](int32_t colonne, int32_t ligne) {
        const QRect r = l.RectangleCellule(colonne, ligne);
        for (int32_t x = r.left(); x <= r.right(); ++x)
            for (int32_t y = r.top(); y <= r.bottom(); ++y) {
                const QColor c = vue.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    };
    enum { Matiere = 3, Information = 6 };
    EXPECT_TRUE(rouge(Information, 1));
    EXPECT_FALSE(rouge(Matiere, 1));
    EXPECT_TRUE(rouge(Matiere, 3));
    EXPECT_FALSE(rouge(Information, 3)) << "the reason stops at the teachers when the text is short";
    (void)image;
}

TEST_F(DetailCoursExport, BlockedOrNotExportedCoursesShowNothing)
{
    Famille();
    const std::vector<uint8_t> avant = Tables();
    {
        Changer(pere, [](TCours& c) { c.StatutExportationSolvane = 2; });
        std::unique_ptr<TCadreDetailCoursExportSOLVANE> cadre(TQxCustomFrame::Creer<TCadreDetailCoursExportSOLVANE>(nullptr));
        EXPECT_FALSE(cadre->ChargerCoursExport(pere));
        EXPECT_FALSE(cadre->ChargerCoursExport(0));
        // No student nor teacher: blocked.
        const uint32_t vide = CoursDe(0);
        EXPECT_FALSE(cadre->ChargerCoursExport(vide));
        EXPECT_FALSE(cadre->ChargerCoursExport(fils1)) << "a son makes no other course";
    }
    // The frames' trials leave the base as it was, but for the status set by the test.
    EXPECT_EQ(Tables(), avant);
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), pere));
    EXPECT_EQ(+TableCoursCourante()->StatutExportationSolvane, 2);
    // A blocked course's press shows the text box of its reasons instead.
    std::unique_ptr<QWidget> boite(CreerExplicationExportCours(0x40, QPoint(400, 300)));
    ASSERT_NE(boite, nullptr);
    EXPECT_TRUE(boite->isVisible());
}

TEST_F(DetailCoursExport, AFailingTransformationLeavesTheBaseAsItWas)
{
    Famille();
    Selectionner({fils2});
    EntreeFichierBase(NumeroBaseCourante).SetModifie(false);
    const std::vector<uint8_t> avant = Tables();
    // Stands for a transformation that fails half-way: it changes the sons, then throws.
    Installer(CrochetsDuDetailCoursExport().FilsSansRepartition, [](uint32_t p) -> std::vector<uint32_t> {
        for (uint32_t f : ListerCoursFils(p))
            FixerModeRepartitionCours(f, 0);
        MarquerBaseModifiee();
        throw std::runtime_error("échec");
    });
    const int32_t pause = ProfondeurPauseSauvegarde();
    std::unique_ptr<TCadreDetailCoursExportSOLVANE> cadre(TQxCustomFrame::Creer<TCadreDetailCoursExportSOLVANE>(nullptr));
    EXPECT_EQ(ProfondeurPauseSauvegarde(), pause + 1) << "no save during the preview";
    EXPECT_THROW(cadre->ChargerCoursExport(pere), std::runtime_error);
    EXPECT_EQ(Tables(), avant);
    EXPECT_FALSE(EntreeFichierBase(NumeroBaseCourante).Modifie());
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{fils2}));
    EXPECT_EQ(ProfondeurPauseSauvegarde(), pause);
    EXPECT_FALSE(cadre->ChargerCoursExport(pere));
    cadre.reset();
    EXPECT_EQ(Tables(), avant);
}

// A base whose only period is the whole year.
class DetailCoursExportUnePeriode : public FixtureOperationsCours {};

TEST_F(DetailCoursExportUnePeriode, ThePeriodColumnIsHidden)
{
    ASSERT_LE(NombrePeriodes(), 1);
    const uint32_t pere = Cours(S::Toutes()), fils = Cours(S::Toutes());
    Famille(pere, fils);
    const uint32_t prof = Professeur("Martin"), classe = Classe("6A");
    for (uint32_t c : {pere, fils}) {
        Relation(c, GenreRessource::Professeur, prof);
        Relation(c, GenreRessource::Classe, classe);
        Placer(c, 3, S::Toutes());
    }
    std::unique_ptr<TCadreDetailCoursExportSOLVANE> cadre(TQxCustomFrame::Creer<TCadreDetailCoursExportSOLVANE>(nullptr));
    ASSERT_TRUE(cadre->ChargerCoursExport(pere));
    EXPECT_FALSE(cadre->FListeCours->ColonneEstAffichee("ColPeriode"));
    EXPECT_TRUE(cadre->FListeCours->ColonneEstAffichee("ColMatiere"));
}

} // namespace test_detail_export
