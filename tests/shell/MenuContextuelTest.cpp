#include "controls/menus/QxPopupMenu.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "platform/RegistryStore.h"
#include "shell/ArbreMenus.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "controls/menus/MenuContextuel.h"
#include "shell/TableDesCommandes.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace menu_contextuel_test {

// A pop-up built over a fixed state of the main menu: every item of the loaded menu visible and enabled, then
// each test changes what it needs.
class MenuContextuelTest : public ::testing::Test {
protected:
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;
    std::unique_ptr<TMenuContextuel> contextuel;

    MenuContextuelTest()
    {
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        for (const TDefinitionElementMenu& d : ArbreDesMenus())
            if (TQxMenuItem* e = d.Nom[0] != '\0' ? menus->Element(d.Nom) : nullptr) {
                e->setVisible(true);
                e->setEnabled(true);
            }
        contextuel = std::make_unique<TMenuContextuel>(new TQxPopupMenu(ecran.get()));
    }
    ~MenuContextuelTest() override
    {
        contextuel.reset();
        vok::test::FermerFenetrePrincipale(menus, ecran);
    }
    TQxMenuItem* E(const char* nom) const
    {
        TQxMenuItem* element = menus->Element(nom);
        EXPECT_NE(element, nullptr) << nom;
        return element;
    }
    // The pop-up's items as "caption" ("(caption)" when disabled, "-" a separator).
    std::vector<std::string> Items(const QMenu& menu) const
    {
        std::vector<std::string> items;
        for (QAction* a : menu.actions()) {
            const std::string texte = a->text().toStdString();
            items.push_back(a->isEnabled() || texte == "-" ? texte : "(" + texte + ")");
        }
        return items;
    }
    std::vector<std::string> Items() const
    {
        contextuel->Preparer();
        return Items(*contextuel->Popup());
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }
};

constexpr uint32_t Bit(int groupe)
{
    return uint32_t{1} << groupe;
}

// Every command of the shared table is an item of the main menu.
TEST_F(MenuContextuelTest, TheSharedTableNamesItemsOfTheMainMenu)
{
    std::set<int> groupes;
    for (const TMenuContextuelItem& entree : TableMenuContextuel()) {
        EXPECT_NE(DefinitionElementMenu(entree.Commande.c_str()), nullptr) << entree.Commande;
        groupes.insert(entree.Groupe);
    }
    EXPECT_EQ(groupes.size(), 24u);
    EXPECT_EQ(groupes.count(23), 0u);
    // Bit 31 and no entry in group 31: nothing.
    contextuel->AjouterGroupes(Bit(31) | Bit(23));
    EXPECT_TRUE(contextuel->Entrees().empty());
    EXPECT_TRUE(Items().empty());
}

// Groups 11 and 12 together: the deposition entries, one separator, the locks; hidden commands left out, and
// the commands under a disabled or hidden menu too.
TEST_F(MenuContextuelTest, TwoGroupsAreSeparatedOnceAndFollowTheMainMenu)
{
    contextuel->AjouterGroupes(Bit(11) | Bit(12));
    for (const char* nom : {"CmdDepositionnerRencontreLaSelection", "CmdDepositionnerRencontresSelectionnees",
                            "CmdPlacerAmenager", "CmdTjsPlaceSelection", "CmdDeverrouillerSelectionTjPlace",
                            "CmdVerrouillerTjPlaceSelection", "CmdDeverrouillerTjPlaceSelection",
                            "CmdVerrouillerMemePlaceSelection", "CmdDeverrouillerMemePlaceSelection"})
        E(nom)->setVisible(false);
    E("CmdDepositionnerResPlanning")->setEnabled(false);
    const std::string deposer = T("WinMenuContextuelDepositionner");
    EXPECT_EQ(Items(), (std::vector<std::string>{deposer, "(" + deposer + ")", "-",
                                                 T("WinMenuContextuelVerrouillerMemePlace"),
                                                 T("WinMenuContextuelDeverrouillerMemePlace")}));
    // The lock of the selection under a disabled parent: gone; the whole Locks menu hidden: no group 12 and no
    // separator left behind.
    E("CmdVerrouillerMemePlace")->setEnabled(false);
    EXPECT_EQ(Items(), (std::vector<std::string>{deposer, "(" + deposer + ")", "-",
                                                 T("WinMenuContextuelDeverrouillerMemePlace")}));
    E("Verrous")->setVisible(false);
    EXPECT_EQ(Items(), (std::vector<std::string>{deposer, "(" + deposer + ")"}));
    // The next pop-up follows the menu again, with no item left from the last.
    E("Verrous")->setVisible(true);
    E("CmdVerrouillerMemePlace")->setEnabled(true);
    E("CmdDepositionnerSelection")->setVisible(false);
    EXPECT_EQ(Items(), (std::vector<std::string>{"(" + deposer + ")", "-", T("WinMenuContextuelVerrouillerMemePlace"),
                                                 T("WinMenuContextuelDeverrouillerMemePlace")}));
}

// Group 8's two entries of order 7 come in the order of their captions, compared without case; entries without
// a caption of their own take the command's, as the main menu shows it now.
TEST_F(MenuContextuelTest, EntriesOfOneOrderAreSortedByCaptionWithoutCase)
{
    contextuel->AjouterGroupes(Bit(8));
    for (const char* nom : {"CmdToutExtraire", "CmdExtraireSelection", "CmdEnleverSelection", "CmdExtraireCoursDeSelection",
                            "CmdEnleverCoursDeSelection", "CmdAjouterCoursDeSelection"})
        E(nom)->setVisible(false);
    E("CmdExtraireRencontresDeSelection")->setText("alpha");
    E("CmdAjouterRencontresDeSelection")->setText("Beta");
    E("CmdEnleverRencontresDeSelection")->setText("Aaa");
    EXPECT_EQ(Items(), (std::vector<std::string>{"alpha", "Beta", "Aaa"}));
    E("CmdExtraireRencontresDeSelection")->setText("gamma");
    EXPECT_EQ(Items(), (std::vector<std::string>{"Beta", "gamma", "Aaa"}));
    // One of the two hidden: the other alone.
    E("CmdAjouterRencontresDeSelection")->setVisible(false);
    EXPECT_EQ(Items(), (std::vector<std::string>{"gamma", "Aaa"}));
}

// A shared group offers, of the commands it names, those the current display shows; a command the table has no
// handler for is greyed by the idle pass, and shown greyed.
TEST_F(MenuContextuelTest, OfCommandsSharingAGroupTheShownOnesAppear)
{
    contextuel->AjouterGroupes(Bit(6));
    E("CmdSupprimerSelectionPourRencontre")->setVisible(false);
    const std::string supprimer = T("WinMenuContextuelSupprimer");
    EXPECT_EQ(Items(), (std::vector<std::string>{supprimer}));
    TInstallationCommande commande("CmdSupprimerSelection", {[](TQxMenuItem*) {}, {}});
    // The idle pass's greying of commands without handler.
    E("CmdSupprimerSelection")->setEnabled(TableDesCommandes().Disponible("CmdSupprimerSelection"));
    EXPECT_EQ(Items(), (std::vector<std::string>{supprimer}));
    TableDesCommandes().Retirer("CmdSupprimerSelection");
    E("CmdSupprimerSelection")->setEnabled(TableDesCommandes().Disponible("CmdSupprimerSelection"));
    EXPECT_EQ(Items(), (std::vector<std::string>{"(" + supprimer + ")"}));
}

// The entries run the main menu's commands, given the main menu's item (its tag tells the variant); sub-items
// are copied with their state; a window's own entries take their place by group and order.
TEST_F(MenuContextuelTest, EntriesRunTheMainMenuCommandsAndCopyTheirSubItems)
{
    std::vector<std::string> executees;
    const auto commande = [&executees](const char* nom) {
        return std::make_unique<TInstallationCommande>(
            nom, TCommande{[&executees, nom](TQxMenuItem* e) {
                               executees.push_back(std::string(nom) + "/" + std::to_string(e != nullptr ? e->Tag : -1));
                           },
                           {}});
    };
    const auto verrou = commande("CmdVerrouillerSelection");
    const auto duree = commande("CmdModifierPeriodeSiPossible");
    contextuel->AjouterGroupes(Bit(3) | Bit(13));
    TQxMenuItem* propre = contextuel->AjouterItem(13, 0);
    ASSERT_NE(propre, nullptr);
    propre->setText("Propre");
    propre->OnClick = [&] { executees.push_back("propre"); };
    EXPECT_EQ(contextuel->Entrees().back().Ordre, 3);
    E("CmdModifierDuree")->setVisible(false);
    E("CmdModifierSite")->setEnabled(false);
    E("CmdVerrouillerSelection")->Tag = 4;

    const std::vector<std::string> items = Items();
    EXPECT_EQ(items, (std::vector<std::string>{T("WinMenuContextuelModifier"), "-", T("WinMenuContextuelVerrouiller"),
                                               T("WinMenuContextuelDeverrouiller"), "Propre"}));
    const QList<QAction*> actions = contextuel->Popup()->actions();
    // The sub-items as the main menu shows them: the hidden one left out, the disabled one disabled.
    auto* modifier = qobject_cast<TQxMenuItem*>(actions[0]);
    ASSERT_NE(modifier, nullptr);
    ASSERT_NE(modifier->SousMenu(), nullptr);
    const std::vector<std::string> enfants = Items(*modifier->SousMenu());
    EXPECT_EQ(enfants.front(), E("CmdModifierPeriodeSiPossible")->text().toStdString());
    EXPECT_EQ(std::count(enfants.begin(), enfants.end(), E("CmdModifierDuree")->text().toStdString()), 0);
    EXPECT_EQ(std::count(enfants.begin(), enfants.end(), "(" + E("CmdModifierSite")->text().toStdString() + ")"), 1);
    modifier->SousMenu()->actions().front()->trigger();
    actions[2]->trigger();
    actions[4]->trigger();
    EXPECT_EQ(executees, (std::vector<std::string>{"CmdModifierPeriodeSiPossible/0", "CmdVerrouillerSelection/4", "propre"}));
}

// The pop-up fills itself when it opens, whichever way it is opened, from the main menu's state of that moment.
TEST_F(MenuContextuelTest, ThePopUpFillsItselfWhenItOpens)
{
    contextuel->AjouterGroupes(Bit(18));
    EXPECT_TRUE(contextuel->Popup()->actions().isEmpty());
    EXPECT_EQ(contextuel->Popup()->Reglages.MenuItemHeight, 20);
    EXPECT_EQ(contextuel->Popup()->Reglages.SeparatorHeight, 10);
    int preparations = 0;
    contextuel->AvantRemplissage = [&](TMenuContextuel&) { ++preparations; };
    ecran->show();
    QTimer::singleShot(0, [&] { contextuel->Popup()->close(); });
    contextuel->Popup()->Popup(10, 10);
    EXPECT_EQ(preparations, 1) << "rempli une seule fois";
    EXPECT_EQ(Items(*contextuel->Popup()), (std::vector<std::string>{E("CmdNouveauCours")->text().toStdString()}));
    E("CmdNouveauCours")->setText("Nouveau");
    contextuel->Popup()->popup(QPoint(10, 10));
    EXPECT_EQ(preparations, 2);
    EXPECT_EQ(Items(*contextuel->Popup()), (std::vector<std::string>{"Nouveau"}));
    contextuel->Popup()->close();
}

double Luminance(const QColor& c)
{
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double Contraste(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The grid's pop-up is read on every skin's colours: each caption, greyed or not, stands out of the ground it lies
// on (taken in the same column, on the item's top row, which no caption reaches) by 4.5 to 1 at least.
TEST_F(MenuContextuelTest, EveryCaptionIsReadableOnTheSkinsGroundGreyedOnesToo)
{
    ecran->show();
    E("CmdDeverrouillerSelectionMemePlace")->setEnabled(false);
    // Every skin's colours, then a control without skin (the grid's).
    for (size_t j = 0; j <= JeuxCouleursPredefinis().size(); ++j) {
        const bool habille = j < JeuxCouleursPredefinis().size();
        SCOPED_TRACE(habille ? JeuxCouleursPredefinis()[j].Nom : std::string("sans habillage"));
        TQxbsSkinData skin;
        if (habille)
            skin.SetSkinJeuxCouleurs(JeuxCouleursPredefinis()[j]);
        TQxSkinPanel panneau(ecran.get());
        if (habille)
            panneau.SetQxSkinData(&skin);
        TMenuContextuel menu(new TQxPopupMenu(&panneau));
        menu.AjouterGroupes(Bit(3) | Bit(13));
        TQxPopupMenu& popup = *menu.Popup();
        popup.popup(QPoint(10, 10));
        QCoreApplication::processEvents();
        const QImage image = vok::test::Capturer(popup, QStringLiteral("menu-contextuel-%1").arg(j));
        int grises = 0;
        std::set<QRgb> encresActives, encresGrisees;
        for (QAction* action : popup.actions()) {
            if (action->isSeparator() || action->text() == QStringLiteral("-"))
                continue;
            grises += action->isEnabled() ? 0 : 1;
            const QRect r = popup.actionGeometry(action);
            double meilleur = 0;
            QRgb encre = 0;
            // Right of the picture column, left of the sub-menu arrows.
            for (int x = r.left() + popup.Reglages.BarWidth + 22; x < r.left() + r.width() / 2; ++x) {
                const QColor fond = image.pixelColor(x, r.top() + 1);
                for (int y = r.top() + 4; y < r.bottom() - 2; ++y)
                    if (const double c = Contraste(image.pixelColor(x, y), fond); c > meilleur) {
                        meilleur = c;
                        encre = image.pixel(x, y);
                    }
            }
            EXPECT_GE(meilleur, 4.5) << action->text().toStdString() << (action->isEnabled() ? "" : " (grisé)");
            (action->isEnabled() ? encresActives : encresGrisees).insert(encre);
        }
        EXPECT_EQ(grises, 1);
        // A greyed caption still looks greyed: not written as the others.
        for (QRgb encre : encresGrisees)
            EXPECT_EQ(encresActives.count(encre), 0u);
        popup.close();
    }
}

// Over a skinned control the pop-up takes the skin's colours; elsewhere it keeps its own.
TEST_F(MenuContextuelTest, OverASkinnedControlThePopUpTakesTheSkinColours)
{
    contextuel->AjouterGroupes(Bit(18));
    const TReglagesMenu avant = contextuel->Popup()->Reglages;
    contextuel->Preparer();
    EXPECT_EQ(contextuel->Popup()->Reglages.BarWidth, avant.BarWidth);
    EXPECT_EQ(contextuel->Popup()->Reglages.SelectedColor, avant.SelectedColor);

    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursPredefinis()[6]);
    const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
    TQxSkinPanel panneau(ecran.get());
    panneau.SetQxSkinData(&skin);
    TMenuContextuel skinne(new TQxPopupMenu(&panneau));
    skinne.AjouterGroupes(Bit(18));
    skinne.Preparer();
    const TReglagesMenu& r = skinne.Popup()->Reglages;
    EXPECT_TRUE(r.Degrade);
    EXPECT_EQ(r.BarWidth, 10);
    EXPECT_EQ(r.BarColor, jeu.Couleurs[3]);
    EXPECT_EQ(r.SelectedBorderColor, jeu.Couleurs[3]);
    EXPECT_EQ(r.SelectedColor, jeu.Couleurs[5]);
    EXPECT_EQ(r.SeparatorColor, jeu.Couleurs[5]);
    // Within a step of colours 1 and 4: the amounts are points of the 0-to-100 scales.
    const auto proche = [](TColor a, TColor b) {
        for (int decalage : {0, 8, 16})
            if (std::abs(int((a >> decalage) & 0xFF) - int((b >> decalage) & 0xFF)) > 3)
                return false;
        return true;
    };
    EXPECT_TRUE(proche(r.Color, jeu.Couleurs[0]));
    EXPECT_TRUE(proche(r.EndGradientColor, jeu.Couleurs[3]));
}

} // namespace menu_contextuel_test
