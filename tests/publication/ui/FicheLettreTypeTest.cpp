#include "publication/ui/FicheLettreType.h"
#include "publication/ui/FrameRichTextLettre.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/menus/QxSkinMenu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/buttons/VclBtns.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "publication/WinLettreType.h"
#include "publication/gfx/WinCourrier.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/UtilisateurOrdinaire.h"
#include "support/ui/ConsultationDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fiche_lettre_type_test {

namespace fs = std::filesystem;
using namespace vok::test;

// Pixels of the image inside the rectangle that are neither white nor near it.
int EncreDans(const QImage& image, const QRect& zone)
{
    int n = 0;
    for (int y = std::max(0, zone.top()); y <= std::min(image.height() - 1, zone.bottom()); ++y)
        for (int x = std::max(0, zone.left()); x <= std::min(image.width() - 1, zone.right()); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 235)
                ++n;
    return n;
}

std::vector<std::string> TextesDuMenu(const QMenu& menu)
{
    std::vector<std::string> r;
    for (QAction* a : menu.actions()) {
        r.push_back(a->text().toStdString());
        if (a->menu() != nullptr)
            for (const std::string& s : TextesDuMenu(*a->menu()))
                r.push_back("  " + s);
    }
    return r;
}

class FrameRichTextLettreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = std::make_unique<TFrameRichTextLettre>();
        frame->resize(700, 600);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    std::unique_ptr<TFrameRichTextLettre> frame;
};

// Both switches off: the page shows neither the envelope window nor the letterhead; each switch on paints its
// part at once, and off again takes it away.
TEST_F(FrameRichTextLettreTest, LetterheadAndEnvelopeFrameFollowTheirSwitches)
{
    TWinCourrier& c = frame->Courrier();
    c.DefinirAvecCadreAdresse(false);
    c.DefinirAvecEntete(false);
    frame->SynchroniserBoutons();
    // The caret stands where the letterhead goes: it would blink into the capture.
    frame->WPRichText1->setCursorWidth(0);
    // At 72 points an inch: the envelope window at 109, 44 mm (78 x 35), the letterhead at 18, 19 mm (67 x 22).
    const QRect fenetre(305, 120, 230, 110), entete(45, 48, 200, 70);
    const auto capture = [&](const char* nom) { return Capturer(*frame->WPRichText1->viewport(), nom); };
    QImage image = capture("lettre-sans-cadre");
    EXPECT_EQ(EncreDans(image, fenetre), 0);
    EXPECT_EQ(EncreDans(image, entete), 0);

    frame->SBCadreAdresse->SetDown(true);
    frame->SBCadreAdresseClick();
    EXPECT_TRUE(c.Entete.AvecCadreAdresse);
    image = capture("lettre-cadre");
    EXPECT_GT(EncreDans(image, fenetre), 50);
    EXPECT_EQ(EncreDans(image, entete), 0);

    frame->CheckBoxEnteteEtablissement->SetChecked(true);
    frame->CheckBoxEnteteEtablissementClick();
    EXPECT_TRUE(c.Entete.AvecEntete);
    image = capture("lettre-cadre-entete");
    EXPECT_GT(EncreDans(image, entete), 50);

    frame->SBCadreAdresse->SetDown(false);
    frame->SBCadreAdresseClick();
    EXPECT_EQ(EncreDans(capture("lettre-entete"), fenetre), 0);
}

// The menu is rebuilt from the letter's kind on each opening: a teacher letter and a student letter offer
// other fields, and a text field's entry types its tag at the caret.
TEST_F(FrameRichTextLettreTest, TheMergeMenuFollowsTheLettersKind)
{
    TWinCourrier& c = frame->Courrier();
    c.Entete.GenreDestinataire = 0;
    c.Entete.Categorie = CategorieLettreType::Remplacement;
    frame->ConstruireMenuRubriques();
    const std::vector<std::string> professeur = TextesDuMenu(*frame->PopupMenuInsererRubrique);
    c.Entete.GenreDestinataire = 2;
    c.Entete.Categorie = CategorieLettreType::Divers;
    frame->ConstruireMenuRubriques();
    const std::vector<std::string> eleve = TextesDuMenu(*frame->PopupMenuInsererRubrique);
    ASSERT_FALSE(professeur.empty());
    ASSERT_FALSE(eleve.empty());
    EXPECT_NE(professeur, eleve);

    const TRubriques* groupe = c.Rubriques().GroupeDeGenre(2);
    ASSERT_NE(groupe, nullptr);
    const TRubriqueItem* nom = nullptr;
    for (int32_t i = 0; i < groupe->NombreRubriques() && nom == nullptr; ++i)
        if (groupe->Rubrique(i)->Genre == GenreRubrique::Texte)
            nom = groupe->Rubrique(i);
    ASSERT_NE(nom, nullptr);
    frame->WPRichText1->setPlainText(QStringLiteral("Cher "));
    frame->WPRichText1->moveCursor(QTextCursor::End);
    frame->InsererRubrique(nom);
    EXPECT_EQ(frame->WPRichText1->toPlainText().toStdString(), "Cher " + nom->Balise());
}

// Read-only: no caret, nothing selected or typed, the tool bar hidden and the insert and frame buttons off;
// editable again, all comes back.
TEST_F(FrameRichTextLettreTest, ReadOnlyUse)
{
    frame->WPRichText1->setPlainText(QStringLiteral("Madame, Monsieur"));
    frame->AutoriserModification(false);
    EXPECT_TRUE(frame->WPRichText1->isReadOnly());
    EXPECT_EQ(frame->WPRichText1->textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_FALSE(frame->WPToolBar1->isVisible());
    EXPECT_FALSE(frame->VokSBInsererRubrique->isEnabled());
    EXPECT_FALSE(frame->SBCadreAdresse->isEnabled());
    QTest::mouseDClick(frame->WPRichText1->viewport(), Qt::LeftButton, {}, QPoint(100, 80));
    QTest::keyClick(frame->WPRichText1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(frame->WPRichText1, QStringLiteral("xyz"));
    EXPECT_FALSE(frame->WPRichText1->textCursor().hasSelection());
    EXPECT_EQ(frame->WPRichText1->toPlainText(), QStringLiteral("Madame, Monsieur"));

    frame->AutoriserModification(true);
    EXPECT_TRUE(frame->WPToolBar1->isVisible());
    EXPECT_TRUE(frame->VokSBInsererRubrique->isEnabled() && frame->SBCadreAdresse->isEnabled());
    EXPECT_FALSE(frame->WPRichText1->isReadOnly());
}

// A document shorter than the window has no vertical bar and the editor takes the whole width; a long one
// brings the bar, which moves the text.
TEST_F(FrameRichTextLettreTest, TheVerticalBarShowsOnlyForALongDocument)
{
    frame->WPRichText1->setPlainText(QStringLiteral("Court."));
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->VertScrollBar->isVisible());
    EXPECT_EQ(frame->WPRichText1->width(), frame->PanelEditeur->width());

    frame->WPRichText1->setPlainText(QStringLiteral("Ligne\n").repeated(200));
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame->VertScrollBar->isVisible());
    EXPECT_EQ(frame->WPRichText1->width(), frame->PanelEditeur->width() - frame->VertScrollBar->width());
    frame->VertScrollBar->setValue(frame->VertScrollBar->maximum() / 2);
    EXPECT_EQ(frame->WPRichText1->verticalScrollBar()->value(), frame->VertScrollBar->maximum() / 2);

    frame->WPRichText1->setPlainText(QStringLiteral("Court."));
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->VertScrollBar->isVisible());
    EXPECT_EQ(frame->WPRichText1->width(), frame->PanelEditeur->width());
}

TEST_F(FrameRichTextLettreTest, DisplayOptions)
{
    EXPECT_EQ(frame->OptionsAffichage(), 7);
    for (QWidget* bouton : std::initializer_list<QWidget*>{frame->FlatABC, frame->BtnInsertImage, frame->SBCadreAdresse})
        EXPECT_TRUE(bouton->isVisible() && bouton->width() > 0 && bouton->height() > 0) << bouton->objectName().toStdString();
    frame->FixerOptionsAffichage(0);
    EXPECT_FALSE(frame->WPRuler1->isVisible() || frame->WPVertRuler1->isVisible());
    EXPECT_FALSE(frame->WPToolBar1->isVisible());
    EXPECT_FALSE(frame->VokSBInsererRubrique->isVisible());
    EXPECT_EQ(frame->PanelEditeur->geometry().topLeft(), QPoint(0, 0));
    frame->FixerOptionsAffichage(2);
    EXPECT_TRUE(frame->WPRuler1->isVisible() && frame->WPVertRuler1->isVisible());
    EXPECT_FALSE(frame->WPToolBar1->isVisible());
}

// Ctrl with the first letter of the language's "gras", "italique" and "souligné" switches that style for
// what is typed next; another letter is typed as the editor does.
TEST_F(FrameRichTextLettreTest, StyleShortcutsOfTheLanguage)
{
    struct Cas {
        const char* Cle;
        std::function<bool(const QTextCharFormat&)> Style;
    };
    const Cas cas[] = {
        {"WinCourrierStructureRaccourciGras", [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }},
        {"WinCourrierStructureRaccourciItalique", [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {"WinCourrierStructureRaccourciSouligne", [](const QTextCharFormat& f) { return f.fontUnderline(); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Cle);
        frame->ViderEditeur();
        frame->WPRichText1->setFocus();
        const QChar lettre = QString::fromStdString(TraduireCle(c.Cle)).front().toUpper();
        QTest::keyClick(frame->WPRichText1, Qt::Key(Qt::Key_A + (lettre.unicode() - u'A')), Qt::ControlModifier);
        QTest::keyClicks(frame->WPRichText1, QStringLiteral("mot"));
        QTextCursor curseur(frame->WPRichText1->document());
        curseur.setPosition(2);
        EXPECT_TRUE(c.Style(curseur.charFormat()));
        EXPECT_EQ(frame->WPRichText1->toPlainText(), QStringLiteral("mot"));
        QTest::keyClick(frame->WPRichText1, Qt::Key(Qt::Key_A + (lettre.unicode() - u'A')), Qt::ControlModifier);
        QTest::keyClicks(frame->WPRichText1, QStringLiteral("x"));
        curseur.setPosition(4);
        EXPECT_FALSE(c.Style(curseur.charFormat()));
    }
}

// An unknown word is marked, a merge field's tag is not, nor are the words around it.
TEST_F(FrameRichTextLettreTest, TheSpellCheckMarksUnknownWordsAndSkipsTags)
{
    if (!TCorrecteurOrthographe::DictionnairePresent())
        GTEST_SKIP() << "pas de dictionnaire français (hunspell-fr)";
    const QString texte = QStringLiteral("Bonjour «Nom professeur», l'élève a oublié son cahierr.");
    const auto inconnus = TCorrecteurOrthographe::MotsInconnus(texte);
    ASSERT_EQ(inconnus.size(), 1u);
    EXPECT_EQ(texte.mid(inconnus[0].first, inconnus[0].second), QStringLiteral("cahierr"));

    frame->WPRichText1->setPlainText(texte);
    frame->BrancherCorrecteur();
    const QTextBlock bloc = frame->WPRichText1->document()->begin();
    std::vector<QString> marques;
    for (const QTextLayout::FormatRange& f : bloc.layout()->formats())
        if (f.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            marques.push_back(texte.mid(f.start, f.length));
    EXPECT_EQ(marques, std::vector<QString>{QStringLiteral("cahierr")});
}

// A picture goes in at the caret and is written with the letter; a file that is no picture is refused.
TEST_F(FrameRichTextLettreTest, APictureIsInsertedAndWritten)
{
    DossierTemporaire dossier{"vok_lettre_image"};
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(dossier.Fichier("logo.png"))));
    EcrireFichier(dossier / "faux.png", "pas une image");
    EXPECT_FALSE(frame->InsererImage(QString::fromStdString(dossier.Fichier("faux.png"))));
    ASSERT_TRUE(frame->InsererImage(QString::fromStdString(dossier.Fichier("logo.png"))));
    EXPECT_NE(frame->Courrier().EcrireDansFlux().find("\\pict\\pngblip"), std::string::npos);
}

// ---- the template window

class FicheLettreTypeTest : public TablesDeTest {
protected:
    FicheLettreTypeTest() : TablesDeTest(31, {&TableLettreType}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        fs::create_directories(dossier / "Courrier");
        ASSERT_EQ(CreerLettresTypesManquantes(), 5);
        ControlerFichiersLettresType();
    }

    std::unique_ptr<TFicheLettreType> Ouvrir()
    {
        auto f = std::make_unique<TFicheLettreType>();
        f->resize(1100, 700);
        f->PanelLettreType->setGeometry(0, 0, 1100, 700);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        f->Entrer();
        return f;
    }

    static uint32_t Defaut(uint8_t genre, uint8_t categorie)
    {
        uint32_t trouve = 0;
        ParcourirLettresType(0, [&](uint32_t n) {
            const TLettreType* h = LettreTypeCourante();
            if (h->GenreDestinataire == genre && h->Categorie == categorie && h->EstDefaut)
                trouve = n;
            return trouve != 0 ? 1 : 0;
        });
        return trouve;
    }
    static const TLettreType& Article(uint32_t n)
    {
        EXPECT_TRUE(XiLireArticle(LettreTypeCourante(), n));
        return *LettreTypeCourante();
    }
    static bool EstDefaut(uint32_t n) { return ExisteLettreType(n) && Article(n).EstDefaut != 0; }
    fs::path Fichier(uint32_t n) const { return dossier / "Courrier" / NomDuFichierDeLettreType(n); }

    DossierTemporaire dossier{"vok_fiche_lettre_type"};
    GardeValeur<std::string> modeles{DossierCourrierChoisi(), dossier.Fichier("Courrier")};
    GardeValeur<bool> maintenance{LettresTypesParDefautModifiables(), false};
    MessagesEnregistres messages;
};

// The guardian filter: one title row, then the guardians' templates alone; the caption counts them against
// every template of the base.
TEST_F(FicheLettreTypeTest, TheFilterShowsOneKind)
{
    auto f = Ouvrir();
    EXPECT_EQ(f->ListeLettresType->Liste()->FixedRows(), 2) << "titles and the creation row";
    size_t titres = 0;
    for (const TLigneLettreType& l : f->Lignes())
        titres += l.Titre;
    EXPECT_EQ(titres, 3u);
    f->CBLettreType->setCurrentIndex(2);
    ASSERT_GE(f->Lignes().size(), 2u);
    EXPECT_TRUE(f->Lignes()[0].Titre);
    for (size_t i = 1; i < f->Lignes().size(); ++i)
        EXPECT_TRUE(!f->Lignes()[i].Titre && f->Lignes()[i].Genre == 1);
    EXPECT_EQ(f->ListeLettresType->LibelleExtraction().Caption(),
              QStringLiteral(" %1 / %2 ").arg(f->Lignes().size() - 1).arg(NombreLettresType()));
}

// A new template: its label cleaned of what a file name cannot hold, its letter written under a free name and
// open; a second teacher replacement template leaves the first the default.
TEST_F(FicheLettreTypeTest, CreatingTemplates)
{
    auto f = Ouvrir();
    const uint32_t defaut = Defaut(0, CategorieLettreType::Remplacement);
    ASSERT_NE(defaut, 0u);
    ASSERT_TRUE(f->CreerModele("Rempla/cement:* \"long\"?", 0, CategorieLettreType::Remplacement));
    const uint32_t cree = f->LettreTypeAffichee();
    EXPECT_EQ(LibelleDeLettreType(cree), "Remplacement long");
    EXPECT_FALSE(EstDefaut(cree));
    EXPECT_TRUE(EstDefaut(defaut));
    EXPECT_TRUE(f->LettreTypeChargee());
    EXPECT_TRUE(f->Frame->ModificationAutorisee());
    EXPECT_TRUE(fs::exists(Fichier(cree)));
    TWinCourrier lu(nullptr, true);
    ASSERT_TRUE(lu.Charger(NomDuFichierDeLettreType(cree))) << lu.Erreur();
    EXPECT_TRUE(lu.Entete.Modifiable && lu.Entete.AvecEntete && lu.Entete.AvecCadreAdresse);
    // The first of a kind and category is its default.
    ASSERT_TRUE(f->CreerModele("Rencontre", 2, CategorieLettreType::Rencontre));
    EXPECT_TRUE(EstDefaut(f->LettreTypeAffichee()));
    // The same label again for the same kind is refused, and said.
    messages.Effacer();
    EXPECT_FALSE(f->CreerModele("Remplacement long", 0, CategorieLettreType::Divers));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Textes()[0], TraduireCle("FicAffLettreTypeDejaDansListe"));
}

// Renaming to the label of a default that is not modifiable is taken; to another modifiable template's label
// of the kind it is refused. The file follows the label without touching the other template's file.
TEST_F(FicheLettreTypeTest, RenamingTemplates)
{
    auto f = Ouvrir();
    ASSERT_TRUE(f->CreerModele("Autre", 0, CategorieLettreType::Divers));
    const uint32_t autre = f->LettreTypeAffichee();
    const std::string octetsAutre = LireFichier(Fichier(autre));
    ASSERT_TRUE(f->CreerModele("Essai", 0, CategorieLettreType::Divers));
    const uint32_t essai = f->LettreTypeAffichee();
    const std::string ancien = NomDuFichierDeLettreType(essai);

    const std::string defaut = LibelleDeLettreType(Defaut(0, CategorieLettreType::Remplacement));
    ASSERT_TRUE(f->Renommer(defaut));
    EXPECT_EQ(LibelleDeLettreType(essai), defaut);
    EXPECT_FALSE(fs::exists(dossier / "Courrier" / ancien));
    TWinCourrier lu(nullptr, true);
    ASSERT_TRUE(lu.Charger(NomDuFichierDeLettreType(essai))) << lu.Erreur();
    EXPECT_EQ(lu.Entete.Libelle, defaut);

    messages.Effacer();
    EXPECT_FALSE(f->Renommer("Autre"));
    EXPECT_EQ(LibelleDeLettreType(essai), defaut);
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(LireFichier(Fichier(autre)), octetsAutre);
}

// The copy's label: the copy text, its number, "de" and the label; a template that is not modifiable first
// takes its own label; a copy of a copy loses its 13 first characters before it is numbered again.
TEST_F(FicheLettreTypeTest, DuplicatingTemplates)
{
    auto f = Ouvrir();
    const std::string copie = TraduireCle("FicAffLettreTypeCopie"), de = TraduireCle("FicAffLettreTypeDe");
    ASSERT_TRUE(f->CreerModele("Essai", 0, CategorieLettreType::Divers));
    f->BtnDupliquerClick();
    const uint32_t premiere = f->LettreTypeAffichee();
    EXPECT_EQ(LibelleDeLettreType(premiere), copie + "2" + de + " Essai");
    EXPECT_FALSE(EstDefaut(premiere));
    EXPECT_TRUE(f->LettreTypeChargee());
    f->BtnDupliquerClick();
    EXPECT_EQ(LibelleDeLettreType(f->LettreTypeAffichee()), copie + "3" + de + " Essai");

    const uint32_t livre = Defaut(0, CategorieLettreType::Remplacement);
    ASSERT_TRUE(f->Selectionner(livre));
    f->BtnDupliquerClick();
    const uint32_t modifiable = f->LettreTypeAffichee();
    ASSERT_NE(modifiable, livre);
    EXPECT_EQ(LibelleDeLettreType(modifiable), LibelleDeLettreType(livre));
    EXPECT_FALSE(LettreTypeNonModifiable());
    EXPECT_TRUE(f->Frame->ModificationAutorisee());
    TWinCourrier lu(nullptr, true);
    ASSERT_TRUE(lu.Charger(NomDuFichierDeLettreType(modifiable))) << lu.Erreur();
    EXPECT_TRUE(lu.Entete.Modifiable);
    EXPECT_NE(NomDuFichierDeLettreType(modifiable), NomDuFichierDeLettreType(livre));
}

// A shipped template opens read-only and can be neither renamed nor deleted; the maintenance switch opens it
// for editing.
TEST_F(FicheLettreTypeTest, ATemplateThatIsNotModifiable)
{
    auto f = Ouvrir();
    const uint32_t livre = Defaut(0, CategorieLettreType::Remplacement);
    ASSERT_TRUE(f->Selectionner(livre));
    EXPECT_TRUE(f->LettreTypeChargee());
    EXPECT_FALSE(f->Frame->ModificationAutorisee());
    const std::string libelle = LibelleDeLettreType(livre);
    EXPECT_FALSE(f->Renommer("Autre nom"));
    EXPECT_EQ(LibelleDeLettreType(livre), libelle);
    ASSERT_TRUE(f->Selectionner(livre));
    f->BtnSupprimerClick();
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_TRUE(ExisteLettreType(livre));

    std::function<void()> creer;
    std::function<void(bool)> fixer;
    InscrireFicheLettreType(creer, fixer);
    fixer(true);
    EXPECT_EQ(f->LettreTypeAffichee(), livre);
    EXPECT_TRUE(f->Frame->ModificationAutorisee());
}

// Delete right after a template is selected does nothing; once it is the shown one, selected again, Delete
// asks, and yes takes the template and its file.
TEST_F(FicheLettreTypeTest, DeletingAsksOnceTheTemplateIsShown)
{
    auto f = Ouvrir();
    ASSERT_TRUE(f->CreerModele("Essai", 1, CategorieLettreType::Divers));
    const uint32_t essai = f->LettreTypeAffichee();
    const fs::path fichier = Fichier(essai);
    ASSERT_TRUE(f->Selectionner(Defaut(1, CategorieLettreType::Conseil)));
    ASSERT_TRUE(f->Selectionner(essai));
    QTest::keyClick(f->ListeLettresType->Liste(), Qt::Key_Delete);
    EXPECT_EQ(messages.Nombre(), 0u);
    ASSERT_TRUE(f->Selectionner(essai));
    messages.Repondre({ResultatMessage::Oui});
    QTest::keyClick(f->ListeLettresType->Liste(), Qt::Key_Delete);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_NE(messages.Textes()[0].find("\"Essai - "), std::string::npos) << messages.Textes()[0];
    EXPECT_FALSE(ExisteLettreType(essai));
    EXPECT_FALSE(fs::exists(fichier));
    EXPECT_EQ(f->LettreTypeAffichee(), 0u);
}

// The shown letter is saved when another template is chosen; a save that fails keeps the file as it was and
// tells the user.
TEST_F(FicheLettreTypeTest, EditsAreSavedOrTheFailureTold)
{
    auto f = Ouvrir();
    ASSERT_TRUE(f->CreerModele("Essai", 2, CategorieLettreType::Divers));
    const uint32_t essai = f->LettreTypeAffichee();
    f->Frame->WPRichText1->moveCursor(QTextCursor::End);
    f->Frame->WPRichText1->insertPlainText(QStringLiteral("Texte ajouté"));
    ASSERT_TRUE(f->Selectionner(Defaut(2, CategorieLettreType::Divers)));
    TWinCourrier lu(nullptr, true);
    ASSERT_TRUE(lu.Charger(NomDuFichierDeLettreType(essai))) << lu.Erreur();
    EXPECT_TRUE(lu.Document->toPlainText().contains(QStringLiteral("Texte ajouté")));

    ASSERT_TRUE(f->Selectionner(essai));
    const std::string avant = LireFichier(Fichier(essai));
    f->Frame->WPRichText1->insertPlainText(QStringLiteral("Encore"));
    // The folder refuses every new file: the letter cannot be written.
    fs::permissions(dossier / "Courrier", fs::perms::owner_read | fs::perms::owner_exec);
    const std::string recu = CommeUtilisateurOrdinaire([&] {
        MessagesEnregistres boite;
        const bool enregistre = f->EnregistrerLettre();
        return std::string(enregistre ? "enregistré" : "refusé") + (boite.Nombre() == 1 ? " dit" : " tu");
    });
    fs::permissions(dossier / "Courrier", fs::perms::owner_all);
    EXPECT_EQ(recu, "refusé dit");
    EXPECT_EQ(LireFichier(Fichier(essai)), avant);
}

// In consultation there is no creation row, nothing is created, renamed or deleted, and the duplicate and
// recover buttons are off.
TEST_F(FicheLettreTypeTest, ConsultationChangesNothing)
{
    ASSERT_TRUE(AjouterLettreType("Essai", CategorieLettreType::Divers, 0, false, true, false, 0, ""));
    const uint32_t essai = XiNumeroCourant(LettreTypeCourante());
    const ConsultationDeTest consultation{DroitsConsultationParDefaut(1)};
    auto f = Ouvrir();
    EXPECT_EQ(f->ListeLettresType->Liste()->FixedRows(), 1);
    EXPECT_FALSE(f->BtnDupliquer->isEnabled());
    EXPECT_FALSE(f->BtnRecuperer->isEnabled());
    const uint32_t n = NombreLettresType();
    EXPECT_FALSE(f->CreerModele("Autre", 0, CategorieLettreType::Divers));
    EXPECT_EQ(NombreLettresType(), n);
    ASSERT_TRUE(f->Selectionner(essai));
    EXPECT_FALSE(f->Renommer("Autre"));
    f->BtnSupprimerClick();
    EXPECT_TRUE(ExisteLettreType(essai));
    EXPECT_EQ(messages.Nombre(), 0u);
}

// The Options menu's command: a default template whose file was deleted is written again and counts present;
// a user template whose file was deleted stays missing.
TEST_F(FicheLettreTypeTest, MissingDefaultTemplatesWrittenAgain)
{
    auto f = Ouvrir();
    ASSERT_TRUE(f->CreerModele("Essai", 0, CategorieLettreType::Divers));
    const uint32_t essai = f->LettreTypeAffichee();
    const uint32_t livre = Defaut(0, CategorieLettreType::Remplacement);
    ASSERT_TRUE(f->Selectionner(Defaut(1, CategorieLettreType::Conseil)));
    fs::remove(Fichier(essai));
    fs::remove(Fichier(livre));
    // A default whose shipped file is unknown is written anew under its own name.
    ASSERT_TRUE(AjouterLettreType("Maison", CategorieLettreType::Divers, 1, false, false, false, 0, "MAISON.COU"));
    const uint32_t maison = XiNumeroCourant(LettreTypeCourante());
    ControlerFichiersLettresType();

    std::function<void()> creer;
    std::function<void(bool)> fixer;
    InscrireFicheLettreType(creer, fixer);
    creer();
    for (uint32_t n : {livre, maison}) {
        ASSERT_TRUE(ExisteLettreType(n));
        EXPECT_TRUE(fs::exists(Fichier(n))) << LibelleDeLettreType(n);
        EXPECT_TRUE(Article(n).FichierPresent) << LibelleDeLettreType(n);
    }
    EXPECT_FALSE(Article(essai).FichierPresent);
    // The user template shows its missing-file panel, with the button that writes a new letter.
    ASSERT_TRUE(f->Selectionner(essai));
    EXPECT_FALSE(f->PanelModele->isVisible());
    EXPECT_TRUE(f->PanelFichierAbsent->isVisible());
    EXPECT_TRUE(f->BoutonReattribuerLettre->isVisible());
    f->BoutonReattribuerLettreClick();
    EXPECT_TRUE(f->PanelModele->isVisible());
    ControlerFichiersLettresType();
    EXPECT_TRUE(Article(essai).FichierPresent);
}

// The address format: an empty country always gives the country, the combo off and showing the default
// country's name; a country given is read back cut to 30 characters; an empty combo cannot be confirmed.
TEST_F(FicheLettreTypeTest, TheAddressFormat)
{
    TFrameParametrageLettreType f;
    bool valide = true;
    f.SurValidite = [&](bool v) { valide = v; };
    f.ChargerPays("");
    EXPECT_TRUE(f.RBTjrsPreciserPays->Checked());
    EXPECT_FALSE(f.ComboBoxPays->isEnabled());
    EXPECT_EQ(f.ComboBoxPays->currentText(), QString::fromStdString(TraduireCle("FrameParametrageLettreTypePaysParDefaut")));
    EXPECT_EQ(f.LirePays(), "");
    const std::string long35 = "Royaume-Uni de Grande-Bretagne et";
    f.ChargerPays(long35 + "XX");
    EXPECT_TRUE(f.BRPreciserPaysSiDiferent->Checked());
    EXPECT_TRUE(f.ComboBoxPays->isEnabled());
    EXPECT_EQ(f.LirePays(), long35.substr(0, 30));
    f.ComboBoxPays->setEditText(QString());
    EXPECT_FALSE(valide);
}

} // namespace fiche_lettre_type_test
