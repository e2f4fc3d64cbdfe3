/*
 * Fills a pop-up menu with copies of commands each time it opens. An owner first registers
 * entries, either by group from a fixed table of command names or as items of its own. At each
 * opening Preparer sorts the entries, leaves out those not accessible, copies the rest with
 * separators between groups and colours the menu. Commands are looked up by name at that moment
 * through a hook, so captions and enabled states are those of the opening.
 */
#include "controls/menus/MenuContextuel.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/base/QxSkinnable.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/base/Dictionnaire.h"

#include <QtCore/QCollator>
#include <QtWidgets/QMenu>

#include <algorithm>

namespace {

// A row of the fixed table. Groupe is both the bit that AjouterGroupes tests and the first sort
// key; Ordre sorts inside the group and may repeat. The same command may stand in several groups,
// sometimes under another caption.
struct LigneMenuContextuel {
    uint8_t Groupe;
    int32_t Ordre;
    const char* Commande;
    const char* Cle; // null: the command's own caption
};

// clang-format off
constexpr LigneMenuContextuel LignesMenuContextuel[] = {
    {0, 1, "CmdMAJRencontreSession", nullptr},
    {1, 1, "CmdModifierRessourcesSelectionnees", "WinMenuContextuelModifier"},
    {1, 3, "CmdModifierSessionSelectionnee", "WinMenuContextuelModifier"},
    {1, 4, "CmdDupliquerSession", "WinMenuContextuelDupliquer"},
    {1, 5, "CmdModifierRencontre", "WinMenuContextuelModifier"},
    {1, 6, "CmdRemplirGroupes", "WinMenuContextuelAffecterLesElevesAuGroupe"},
    {2, 1, "CmdModifierSalleProfRencontre", "WinMenuContextuelModifierSalle"},
    {3, 1, "CmdModifierCoursSelectionnes", "WinMenuContextuelModifier"},
    {4, 1, "CmdModifierConseilsSelectionnes", "WinMenuContextuelModifier"},
    {5, 1, "CmdModifierRencontre", "WinMenuContextuelModifier"},
    {6, 1, "CmdSupprimerSelection", "WinMenuContextuelSupprimer"},
    {6, 1, "CmdSupprimerSelectionPourRencontre", "WinMenuContextuelSupprimer"},
    {7, 1, "CmdSuprimerCours", "WinMenuContextuelSupprimer"},
    {8, 1, "CmdToutExtraire", nullptr},
    {8, 2, "CmdExtraireSelection", nullptr},
    {8, 3, "CmdEnleverSelection", nullptr},
    {8, 4, "CmdExtraireCoursDeSelection", nullptr},
    {8, 5, "CmdEnleverCoursDeSelection", nullptr},
    {8, 6, "CmdAjouterCoursDeSelection", nullptr},
    {8, 7, "CmdExtraireRencontresDeSelection", nullptr},
    {8, 7, "CmdAjouterRencontresDeSelection", nullptr},
    {8, 9, "CmdEnleverRencontresDeSelection", nullptr},
    {9, 1, "ExtraireTousLesConseils", nullptr},
    {9, 2, "ExtraireLesConseilsDuProfesseur", nullptr},
    {10, 1, "CmdDepositionnerSelection", "WinMenuContextuelDepositionner"},
    {10, 2, "CmdDepositionnerResPlanning", "WinMenuContextuelDepositionner"},
    {11, 1, "CmdDepositionnerSelection", "WinMenuContextuelDepositionner"},
    {11, 2, "CmdDepositionnerResPlanning", "WinMenuContextuelDepositionner"},
    {11, 3, "CmdDepositionnerRencontreLaSelection", "WinMenuContextuelDepositionner"},
    {11, 4, "CmdDepositionnerRencontresSelectionnees", "WinMenuContextuelDepositionner"},
    {11, 5, "CmdPlacerAmenager", "WinMenuContextuelPlacerAmenager"},
    {12, 1, "CmdTjsPlaceSelection", "WinMenuContextuelVerrouillerTjrsPlace"},
    {12, 2, "CmdDeverrouillerSelectionTjPlace", "WinMenuContextuelDeverrouillerTjrsPlace"},
    {12, 3, "CmdVerrouillerSelection", "WinMenuContextuelVerrouillerMemePlace"},
    {12, 4, "CmdDeverrouillerSelectionMemePlace", "WinMenuContextuelDeverrouillerMemePlace"},
    {12, 5, "CmdVerrouillerTjPlaceSelection", "WinMenuContextuelVerrouillerTjrsPlace"},
    {12, 6, "CmdDeverrouillerTjPlaceSelection", "WinMenuContextuelDeverrouillerTjrsPlace"},
    {12, 7, "CmdVerrouillerMemePlaceSelection", "WinMenuContextuelVerrouillerMemePlace"},
    {12, 8, "CmdDeverrouillerMemePlaceSelection", "WinMenuContextuelDeverrouillerMemePlace"},
    {13, 1, "CmdVerrouillerSelection", "WinMenuContextuelVerrouiller"},
    {13, 2, "CmdDeverrouillerSelectionMemePlace", "WinMenuContextuelDeverrouiller"},
    {14, 1, "CmdVerrouillerRencontreLaSelection", "WinMenuContextuelVerrouiller"},
    {14, 2, "CmdDeverrouillerRencontreLaSelection", "WinMenuContextuelDeverrouiller"},
    {14, 1, "CmdVerrouillerRencontreSelection", "WinMenuContextuelVerrouiller"},
    {14, 2, "CmdDeverrouillerRencontreSelection", "WinMenuContextuelDeverrouiller"},
    {15, 1, "CmdPreciserParProfesseur", "WinMenuContextuelPreciser"},
    {16, 1, "CmdModifierCoursSelectionnes", "WinMenuContextuelModifier"},
    {16, 1, "CmdModifierConseilsSelectionnes", "WinMenuContextuelModifier"},
    {16, 1, "CmdModifierRencontre", "WinMenuContextuelModifier"},
    {17, 1, "CmdSuprimerCours", "WinMenuContextuelSupprimer"},
    {17, 1, "CmdSupprimerSelectionPourRencontre", "WinMenuContextuelSupprimer"},
    {18, 1, "CmdNouveauCours", nullptr},
    {19, 1, "CmdAjouterConseil", nullptr},
    {20, 1, "CmdCreerNouvelleRencontre", nullptr},
    {21, 1, "CmdAjoutClasseRencontre", nullptr},
    {22, 1, "CmdNouveauCours", nullptr},
    {22, 2, "CmdDupliquerCours", "WinMenuContextuelDupliquer"},
    {22, 3, "CmdSuprimerCours", "WinMenuContextuelSupprimer"},
    {24, 1, "CmdLesCoursGenantsSelectionnesPrioritaires", "WinMenuContextuelCoursPrioritaire"},
    {24, 2, "CmdLesCoursGenantsSelectionnesNonPrioritaires", "WinMenuContextuelCoursNonPrioritaire"},
};
// clang-format on

// The command an entry stands for: the window's own item, or the main menu form's item of that name.
TQxMenuItem* CommandeDeLEntree(const TMenuContextuelItem& entree)
{
    // An item of the window's own wins over the name. The name is looked up again on each call,
    // and the result is null when the hook is not set, so callers must test it.
    if (entree.ItemPropre)
        return entree.ItemPropre;
    const auto& element = CrochetsDuMenuContextuel().ElementMenuPrincipal;
    return element ? element(entree.Commande) : nullptr;
}

// Shown in the main menu: the command is visible, and every item above it visible and enabled.
bool AccessibleDansLeMenu(const TMenuContextuelItem& entree, const TQxMenuItem& commande)
{
    if (!commande.isVisible())
        return false;
    // An own item has no place in the main menu, so there are no parents to check.
    if (entree.ItemPropre)
        return true;
    // Without the hook the parents count as accessible, and the command's own visibility decides
    // alone.
    const auto& parents = CrochetsDuMenuContextuel().ParentsAccessibles;
    return !parents || parents(entree.Commande);
}

// A copy of an item: caption, click, enabled state, tag, picture and, recursively, its visible sub-items.
TQxMenuItem* CopierElementMenu(const TQxMenuItem& source, QObject* parent)
{
    // The copy is a snapshot: later changes to the source show at the next opening, when it is
    // copied again. It belongs to the parent given here, and sub-items belong to their copied
    // item, so deleting the top copy frees the whole branch.
    auto* copie = new TQxMenuItem(source.text(), parent);
    copie->OnClick = source.OnClick;
    copie->setEnabled(source.isEnabled());
    copie->Tag = source.Tag;
    copie->ImageIndex = source.ImageIndex;
    copie->Bitmap = source.Bitmap;
    if (source.SousMenu() != nullptr)
        for (QAction* action : source.SousMenu()->actions()) {
            // Actions of another class are skipped, as they lack the fields copied above.
            auto* enfant = qobject_cast<TQxMenuItem*>(action);
            if (enfant == nullptr || !enfant->isVisible())
                continue;
            // Asked for only once a visible sub-item is found, so a command whose sub-items are
            // all hidden becomes a plain item without an empty sub-menu.
            copie->AssurerSousMenu();
            copie->SousMenu()->addAction(CopierElementMenu(*enfant, copie));
        }
    return copie;
}

void ColorerMenuContextuel(TQxPopupMenu& popup)
{
    // Runs at each preparation, so the menu follows a change of skin. Without a skin only the
    // gradient, separator and font colours are set; the bar and selection settings stay as the
    // pop-up has them.
    TQxbsSkinData* skin = nullptr;
    QWidget* controle = popup.parentWidget();
    TReglagesMenu& r = popup.Reglages;
    if (controle == nullptr || !TOutilSkinnable::ChercherSkinData(controle, skin) || skin == nullptr) {
        // Over a control without skin (the grid's), the light ground of the main menus, on which dark captions
        // and greyed ones read and differ, rather than the component's green.
        r.Degrade = true;
        r.Color = clWhite;
        r.EndGradientColor = CouleurHexa(0xECECEC);
        r.SeparatorColor = CouleurHexa(0x808080);
        r.FontColor = clBlack;
        return;
    }
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    using U = TUtilitairesCouleur;
    double t = 0, l = 0, s = 0;
    r.Degrade = true;
    // Mind the argument order: this conversion gives t, l, s, while the reverse one takes l, s, t.
    // For the first colour, l 0.50 and s 0.60 become 0.43 and 0.30; the end colour goes the other
    // way, with 0.07 and 0.3 added.
    U::CouleurVersTSL(jeu.Couleurs[0], t, l, s);
    r.Color = U::TSLVersCouleur(l - 0.07, s - 0.3, t);
    U::CouleurVersTSL(jeu.Couleurs[3], t, l, s);
    r.EndGradientColor = U::TSLVersCouleur(l + 0.07, s + 0.3, t);
    r.BarWidth = 10;
    r.BarColor = jeu.Couleurs[3];
    r.SelectedBorderColor = jeu.Couleurs[3];
    r.SelectedColor = jeu.Couleurs[5];
    r.SeparatorColor = jeu.Couleurs[5];
}

} // namespace

std::span<const TMenuContextuelItem> TableMenuContextuel()
{
    // Captions are translated once, when the table is built.
    static const std::vector<TMenuContextuelItem> table = [] {
        // An empty caption means that the command's own text is used when the menu is filled. The
        // vector does not change once built, so the span returned stays valid. Translations must
        // be loaded before the first call, since a later change of language is not followed here.
        std::vector<TMenuContextuelItem> lignes;
        for (const LigneMenuContextuel& l : LignesMenuContextuel)
            lignes.push_back({l.Commande, {}, l.Groupe, l.Cle != nullptr ? TraduireCle(l.Cle) : std::string(), l.Ordre});
        return lignes;
    }();
    return table;
}

TMenuContextuel::TMenuContextuel(TQxPopupMenu* popup) : FPopup(popup)
{
    // Builds the table now, so the captions are translated when the first menu is created and not
    // when it first opens.
    TableMenuContextuel();
    if (FPopup == nullptr)
        return;
    FPopup->Reglages.MenuItemHeight = 20;
    FPopup->Reglages.SeparatorHeight = 10;
    // Through the menu's own pop-up, and through a plain QMenu::popup as the lists call it: filled once either way.
    FPopup->OnInitBeforePopup = [this](QObject*) {
        Preparer();
        FPrepare = true;
    };
    // The pop-up is the context of the connection, which therefore ends with it. Both handlers
    // hold this object's address, so it must not be moved or destroyed while the pop-up can still
    // open.
    QObject::connect(FPopup.data(), &QMenu::aboutToShow, FPopup.data(), [this] {
        if (!FPrepare)
            Preparer();
        FPrepare = false;
    });
}

TMenuContextuel::~TMenuContextuel()
{
    // The pop-up is owned here although the caller created it. Its child items and copies go with
    // it, and so do the handlers that point to this object; deleting null does nothing.
    delete FPopup.data();
}

TQxPopupMenu* TMenuContextuel::Popup() const
{
    return FPopup.data();
}

void TMenuContextuel::AjouterGroupes(uint32_t groupes)
{
    // Bit n selects group n: groups 1 and 8 are asked for with 2 + 256 = 258. The test below 32
    // comes first because shifting a 32-bit value by 32 or more is undefined. Nothing checks for
    // entries already present, so asking twice for a group lists its commands twice.
    for (const TMenuContextuelItem& entree : TableMenuContextuel())
        if (entree.Groupe < 32 && (groupes & (uint32_t{1} << entree.Groupe)) != 0)
            FEntrees.push_back(entree);
}

TQxMenuItem* TMenuContextuel::AjouterItem(uint8_t groupe, int32_t ordre)
{
    if (FPopup == nullptr)
        return nullptr;
    // The caller gets the item to set its caption and click, but the menu shows a copy of it. The
    // item is a child of the pop-up and is freed with it, so the caller must not keep it longer.
    auto* item = new TQxMenuItem(QString(), FPopup);
    TMenuContextuelItem entree;
    entree.ItemPropre = item;
    entree.Groupe = groupe;
    // Order 0 means after those already added: with 5 entries registered the item gets 5, the next
    // one 6. Own items of one group added this way thus keep the order of the calls.
    entree.Ordre = ordre == 0 ? static_cast<int32_t>(FEntrees.size()) : ordre;
    FEntrees.push_back(std::move(entree));
    return item;
}

void TMenuContextuel::Preparer()
{
    if (FPopup == nullptr)
        return;
    // actions() returns a list by value, so removing from the menu does not disturb the loop.
    // Removing does not delete; the copies are freed just below, while the owner's items stay
    // alive.
    for (QAction* action : FPopup->actions())
        FPopup->removeAction(action);
    // The copies of one opening live until the next, so a clicked copy still exists when its
    // handler runs after the menu has closed. The guarded pointers become null if a copy was
    // deleted elsewhere, and deleting null is harmless.
    for (const QPointer<QAction>& copie : FCopies)
        delete copie.data();
    FCopies.clear();

    // The caption to sort by is the one that will be shown: the table's translated text first,
    // else the command's own. A command that is not found sorts as an empty text.
    const auto libelle = [](const TMenuContextuelItem& entree) {
        if (!entree.Libelle.empty())
            return QString::fromStdString(entree.Libelle);
        const TQxMenuItem* commande = CommandeDeLEntree(entree);
        return commande != nullptr ? commande->text() : QString();
    };
    QCollator collation;
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    // Group, then order, then caption by the rules of the user's language, without regard to case.
    // The caption decides for rows such as the two of group 8 with order 7. The three rows of
    // group 16 share one caption too, so the stable sort leaves them in the order they were added.
    std::stable_sort(FEntrees.begin(), FEntrees.end(), [&](const TMenuContextuelItem& a, const TMenuContextuelItem& b) {
        if (a.Groupe != b.Groupe)
            return a.Groupe < b.Groupe;
        if (a.Ordre != b.Ordre)
            return a.Ordre < b.Ordre;
        return collation.compare(libelle(a), libelle(b)) < 0;
    });
    // Called before the loop reads the entries, so items that the owner hides, greys or renames
    // here appear that way at this opening. The order is already settled by then. Being outside
    // the loop, it may also add entries without breaking an iteration.
    if (AvantRemplissage)
        AvantRemplissage(*this);

    // A separator between groups, between shown entries only: none leads or doubles.
    bool premier = true;
    // 0 is a real group number, so it cannot stand for no previous group; premier tells that
    // instead.
    uint8_t groupePrecedent = 0;
    for (const TMenuContextuelItem& entree : FEntrees) {
        const TQxMenuItem* commande = CommandeDeLEntree(entree);
        // A skipped entry leaves groupePrecedent alone. With groups 1, 6 and 8 and all of group 6
        // hidden, a single separator stands between 1 and 8. A disabled command is not skipped:
        // its copy is shown greyed.
        if (commande == nullptr || !AccessibleDansLeMenu(entree, *commande))
            continue;
        if (!premier && entree.Groupe != groupePrecedent) {
            auto* separateur = new TQxMenuItem(QStringLiteral("-"), FPopup);
            FPopup->addAction(separateur);
            // Separators are recorded with the copies, so the next preparation frees them as well.
            FCopies.emplace_back(separateur);
        }
        premier = false;
        groupePrecedent = entree.Groupe;
        TQxMenuItem* copie = CopierElementMenu(*commande, FPopup);
        // The table's caption replaces the copied text, so one command can read differently here
        // than in the main menu, whose item is untouched.
        if (!entree.Libelle.empty())
            copie->setText(QString::fromStdString(entree.Libelle));
        FPopup->addAction(copie);
        FCopies.emplace_back(copie);
    }
    ColorerMenuContextuel(*FPopup);
}

CrochetsMenuContextuel& CrochetsDuMenuContextuel()
{
    // Hooks may stay empty: without ElementMenuPrincipal the entries known by name are left out
    // and own items still show.
    static CrochetsMenuContextuel crochets;
    return crochets;
}
