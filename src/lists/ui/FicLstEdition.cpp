/*
 * Shows one nomenclature list in a modal window, where its entries can be created, edited, deleted
 * or picked. The list kind, Type, steers nearly everything: the columns, the editing path, the
 * buttons, and the totals row used by the two AHE kinds. FLignes holds the entries shown, and the
 * painting, editing and deleting callbacks turn a grid row into an entry through it. An accepted
 * edit goes to the model functions, then Remplir reloads FLignes where needed and Actualiser
 * resizes grid and window. EditerListeNomenclature keeps the closed window in FFiche, so that
 * callers can still read its selection. The last function plugs these openings into the selection
 * window's hooks and the two assignment commands.
 */
#include "lists/ui/FicLstEdition.h"
#include "controls/lists/VclListe.h"
#include "framework/base/Crochets.h"

#include "lists/LignesListe.h"
#include "lists/WinAffProfesseur.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/PiecesDialogues.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/forms/FichesFlottantes.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Professeurs.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QApplication>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace fic_lst_edition {

using T = TypeListeEdition;
constexpr int32_t HauteurLigne = 19;
constexpr int32_t HauteurBoutons = 26;
constexpr int32_t HauteurFiltre = 20;
// The unit character width of the list font (Arial 8).
constexpr int32_t LargeurCaractere = 7;

// The window of the latest opening, which outlives its modal run. The next opening replaces it,
// and the destructor resets it.
TFicheListeEdition* FFiche = nullptr;

// The two kinds whose hours depend on Professeurs. They have their own filling, creation and
// editing paths, and their column 3 holds a duration instead of a text.
bool EstAHE(T t) { return t == T::AHEEtablissement || t == T::AHEAcademie; }

// The totals row's painter: the cell filled in the skin's title colour, the text white and bold (the caller
// restores it). Written over the fill: the cell text routine would paint the cell's own white brush first.
QPainter* PinceauTotaux(TQxSkinListe& liste, const QRect& rect)
{
    // PinceauGras may give no painter. Callers then leave before their restore(), since there is
    // nothing to undo.
    QPainter* p = PinceauGras(liste.Liste());
    if (p == nullptr)
        return nullptr;
    p->fillRect(rect, QCouleur(liste.JeuCouleurs().Couleurs[5]));
    p->setPen(Qt::white);
    return p;
}

// The beep and the message are independent: a refusal may come with both, with one of them, or
// with neither.
void Informer(const std::string& texte, const std::string& titre, bool bip)
{
    if (bip)
        QApplication::beep();
    if (!texte.empty())
        AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 0);
}

} // namespace fic_lst_edition

using namespace fic_lst_edition;

// Builds and wires the widgets but adds no column: Type is not known yet, so PreparerColonnes does
// that later, once EditerListeNomenclature has set it.
TFicheListeEdition::TFicheListeEdition()
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), QString())
{
    QWidget* zone = ZoneClientDimensionnee(*this, "FicheListeEdition", 211, 330);
    PanelListeEdition = new QWidget(zone);
    PanelListeEdition->setObjectName(QStringLiteral("PanelListeEdition"));
    PanelHaut = new QWidget(PanelListeEdition);
    PanelHaut->setObjectName(QStringLiteral("PanelHaut"));
    // Hidden explicitly because the layout tests isHidden(), which reflects this flag even while
    // the window itself is not on screen; isVisible() would still be false at that time.
    PanelHaut->hide();
    CheckFiltreSCONET = new TQxSkinCheckBox(PanelHaut);
    CheckFiltreSCONET->setObjectName(QStringLiteral("CheckFiltreSCONET"));
    CheckFiltreSCONET->setGeometry(5, 0, 300, 18);
    CheckFiltreSCONET->OnClick = [this](QObject*) { BasculerFiltre(); };
    QFont petite(QStringLiteral("Arial"), 8);
    // Each legend is a pair: l[0] the coloured square, l[1] its caption. The square needs
    // autoFillBackground, or the palette's Window colour would not be painted on a child label.
    // Positions are left to PlacerFiltre.
    auto legende = [this, &petite](QLabel* (&l)[2], const QColor& couleur, const char* cle) {
        l[0] = new QLabel(PanelHaut);
        l[0]->setAutoFillBackground(true);
        QPalette p = l[0]->palette();
        p.setColor(QPalette::Window, couleur);
        l[0]->setPalette(p);
        l[0]->resize(18, 8);
        l[1] = new QLabel(TexteTraduit(cle), PanelHaut);
        l[1]->setFont(petite);
        l[1]->resize(l[1]->sizeHint().width(), 14);
    };
    legende(LegendeCompatible, QColor(0, 160, 0), "FicLstEditionAHECompatibleSCONET");
    legende(LegendeIncompatible, QColor(208, 0, 0), "FicLstEditionAHEIncompatibleSCONET");
    ListeEdition = ListeNommee(PanelListeEdition, QStringLiteral("ListeEdition"));
    ListeEdition->Liste()->SetDefaultRowHeight(HauteurLigne);
    ListeEdition->SetScrollBars(TScrollStyle::ssVertical);
    QFont police(QStringLiteral("Arial"), 8);
    ListeEdition->Liste()->setFont(police);
    ListeTotalite = ListeNommee(PanelListeEdition, QStringLiteral("ListeTotalite"));
    ListeTotalite->Liste()->SetDefaultRowHeight(HauteurLigne);
    ListeTotalite->SetScrollBars(TScrollStyle::ssNone);
    ListeTotalite->Liste()->SetVokOptions(SansSelection);
    // Its one row is a data row: a fixed row would be drawn as a title.
    ListeTotalite->Liste()->SetRowCount(1);
    ListeTotalite->Liste()->SetFixedRows(0);
    ListeTotalite->hide();
    PanelBoutons = new QWidget(zone);
    PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
    auto bouton = [this](const char* cle, const char* nom, int32_t resultat) {
        return BoutonModal(PanelBoutons, cle, nom, resultat, 75, 22);
    };
    BtnQuitter = bouton("FicLstEditionFermer", "BtnQuitter", 2);
    BtnValider = bouton("FicLstEditionValider", "BtnValider", 1);
    // The modal results are 1 for BtnValider and 2 for BtnQuitter; EditerListeNomenclature turns
    // anything other than 1 into 2.
    BtnQuitter->OnClick = [this](QObject*) { done(2); };
    BtnValider->OnClick = [this](QObject*) { done(1); };
    ListeEdition->Liste()->LibelleCreationCourt = TraduireCle("WinConstNouveau");

    ListeEdition->SurSelection = [this](QObject*) { Selection(); };
    ListeEdition->SurSuppression = [this](QObject*) { Supprimer(); };
    ListeEdition->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        // Grid rows count from 0 and include the fixed rows, while ArticleDeLigne counts data rows
        // from 1. With 2 fixed rows, grid row 2 gives 2 - 2 + 1 = 1, the first entry.
        const int32_t donnee = ligne - ListeEdition->Liste()->FixedRows() + 1;
        // For the AHE kinds the text comes from column 1, the short label, because column 0 is the
        // code and a type created here starts without one.
        return TexteEntree(Type, ArticleDeLigne(donnee), EstAHE(Type) ? 1 : 0);
    };
    ListeEdition->SurParseur = [this](QObject*, const std::string& texte) {
        return RechercherLigneEdition(Type, FLignes, texte);
    };
    // Consultation mode is tested here for deletions; Supprimer does not test it again.
    ListeEdition->SurRequeteSuppression = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
}

TFicheListeEdition::~TFicheListeEdition()
{
    // The test matters: a window that is no longer the current one must not reset the pointer to
    // its successor.
    if (FFiche == this)
        FFiche = nullptr;
}

// Takes a data row counted from 1 and gives 0 outside the list, which callers treat as "no entry".
// With 3 entries, rows 1 to 3 give FLignes[0] to FLignes[2]; rows 0 and 4 give 0.
uint32_t TFicheListeEdition::ArticleDeLigne(int32_t ligne) const
{
    return ligne >= 1 && ligne <= static_cast<int32_t>(FLignes.size()) ? FLignes[size_t(ligne) - 1].Article : 0;
}

// Decides three things that must agree: the extra STS column, the wider totals row, and the filter
// panel shown at opening.
bool TFicheListeEdition::AvecColonneSTS() const { return Type == T::AHEEtablissement && AHEDistingueesSCONET(); }

void TFicheListeEdition::PlacerFiltre(int32_t largeur)
{
    // The check box, then the legend on the same line when it fits, else on a line of its own.
    // The box's square and its caption.
    const int32_t voulue = QFontMetrics(CheckFiltreSCONET->font()).horizontalAdvance(CheckFiltreSCONET->Caption()) + 24;
    // The box shrinks to fit a narrow window but keeps at least 40 pixels: at width 160 it may
    // take up to 150.
    const int32_t caseLargeur = std::min(voulue, std::max(largeur - 10, 40));
    CheckFiltreSCONET->setGeometry(5, 0, caseLargeur, 18);
    // This sum must match the moves of the loop below: an 18 pixel square, 3 of gap, the caption,
    // then 5 before the second pair.
    const int32_t legende = 18 + 3 + LegendeCompatible[1]->width() + 5 + 18 + 3 + LegendeIncompatible[1]->width();
    int32_t x = 5 + caseLargeur + 5;
    int32_t y = 2;
    // With a box of 200 and a legend of 150, x is 210 and the end 360. That fits a width of 400
    // (limit 395) but not one of 300 (limit 295), where the legend drops to y = 20.
    if (x + legende > largeur - 5) {
        x = 5;
        y = 20;
    }
    for (QLabel* const* l : {LegendeCompatible, LegendeIncompatible}) {
        l[0]->move(x, y + 3);
        x += 18 + 3;
        l[1]->move(x, y);
        x += l[1]->width() + 5;
    }
    // y still being 2 means that the legend stayed on the first line: the panel is then 20 high,
    // otherwise 36.
    PanelHaut->setGeometry(0, 0, largeur, y == 2 ? HauteurFiltre : HauteurFiltre + 16);
}

// The creation row is the last fixed row, under the title when there is one: with 2 fixed rows it
// is row 1. Without the AvecCreation option that same row is a plain title, hence the test of the
// option.
bool TFicheListeEdition::LigneCreation(int32_t ligne) const
{
    const TVokStringList* l = ListeEdition->Liste();
    return (l->VokOptions() & AvecCreation) != 0 && ligne == l->FixedRows() - 1;
}

// Reloads the entries without touching the grid, so Actualiser must follow for the row count to
// agree with FLignes. For the AHE kinds, Professeurs must be set beforehand.
void TFicheListeEdition::Remplir()
{
    FLignes = EstAHE(Type) ? LignesAHE(Type, Professeurs) : LignesListeEdition(Type);
}

// Brings the row count in line with FLignes, then stacks filter panel, list, totals row and
// buttons from top to bottom and fits the window around them. It reads FixedRows, so
// PreparerColonnes must have run first.
void TFicheListeEdition::Actualiser()
{
    TVokStringList* l = ListeEdition->Liste();
    const int32_t fixes = l->FixedRows();
    l->SetRowCount(fixes + static_cast<int32_t>(FLignes.size()));
    l->Invalidate();
    // The window shows room for 8 to 12 rows, fixed ones included: a list of 3 rows is given the
    // height of 8, one of 40 the height of 12 and then scrolls.
    const int32_t lignes = std::clamp(l->RowCount(), 8, 12);
    // The strips and borders are what the list needs beyond its rows.
    int32_t rangees = 1;
    // Sums the real row heights plus one pixel of line between neighbours, so that subtracting the
    // total from the needed height leaves just the strips and borders.
    for (int32_t r = 0; r < l->RowCount(); ++r)
        rangees += l->HauteurLigneGrille(r) + (r + 1 < l->RowCount() ? 1 : 0);
    const int32_t bandes = ListeEdition->HauteurNecessaire() - rangees;
    // Each displayed row costs its default height plus a line, 19 + 1 = 20 pixels, so 12 rows take
    // 240 plus the strips.
    const int32_t hauteurListe = lignes * (l->DefaultRowHeight() + 1) + bandes;
    const int32_t largeur = std::max(ListeEdition->LargeurNecessaire(), 160);
    int32_t y = 0;
    if (!PanelHaut->isHidden()) {
        PlacerFiltre(largeur);
        y += PanelHaut->height();
    }
    ListeEdition->setGeometry(0, y, largeur, hauteurListe);
    y += hauteurListe;
    if (!ListeTotalite->isHidden()) {
        ListeTotalite->setGeometry(0, y, largeur, HauteurLigne + 4);
        ListeTotalite->Liste()->SetRowCount(1);
        ListeTotalite->Liste()->Invalidate();
        y += HauteurLigne + 4;
    }
    PanelListeEdition->setGeometry(0, 0, largeur, y);
    PanelBoutons->setGeometry(0, y, largeur, HauteurBoutons);
    SetClientWidth(largeur);
    SetClientHeight(y + HauteurBoutons);
    BtnValider->move(largeur - BtnValider->width() - 2, 2);
    BtnQuitter->move(BtnValider->x() - BtnQuitter->width() - 4, 2);
}

// Rebuilds the columns from the description of Type. It can be run again on the same window
// because the old columns are removed first, which BasculerFiltre relies on when the filter adds
// or drops the creation row. The visibility of ListeTotalite must be settled before the call.
void TFicheListeEdition::PreparerColonnes()
{
    const DescriptionListeEdition& d = DescriptionListe(Type);
    TVokStringList* l = ListeEdition->Liste();
    ListeEdition->SupprimerColonnes();
    // While the filter applies, the list offers no creation row.
    const bool sansCreation = FiltreAHEApplique(Type);
    TVokOptions options = AvecSuppression | AvecModification;
    if (!sansCreation)
        options |= AvecCreation;
    l->SetVokOptions(options);
    // Gives 0 to 2 fixed rows: the title if the description has one, then the creation row if
    // creation is offered.
    const int32_t fixes = (d.AvecLigneTitre ? 1 : 0) + (sansCreation ? 0 : 1);
    // The count is raised before the fixed rows are set so that at least one row remains beyond
    // them, even on a list not yet filled. Actualiser sets the true count afterwards.
    l->SetRowCount(std::max(l->RowCount(), fixes + 1));
    l->SetFixedRows(fixes);
    if (Type == T::AHEEtablissement)
        l->LibelleCreationLong = TraduireCle("FicLstEditionCreationAHEE");
    else if (Type == T::AHEAcademie)
        l->LibelleCreationLong = TraduireCle("FicLstEditionCreationAHEA");
    // This column is absent from the description and comes before the described ones, so it shifts
    // them by one in the grid. That is why the callbacks below carry both colonne, the index in
    // the description, and colonneGrille, the index in the grid.
    if (AvecColonneSTS())
        // Green for a type of the ministry's nomenclature, red for the others; not editable.
        ListeEdition->AjouterColonne(
            "STS", 30, nullptr, nullptr,
            [this](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                QPainter* p = liste->Canvas();
                const TypeAHE* t = TypeAHEDeLigne(ArticleDeLigne(ligne - liste->FixedRows() + 1));
                if (p == nullptr || t == nullptr)
                    return;
                p->fillRect(rect.adjusted(4, 4, -4, -4), t->DepuisGEP ? QColor(0, 160, 0) : QColor(208, 0, 0));
            },
            nullptr, std::string());
    for (size_t i = 0; i < d.Colonnes.size(); ++i) {
        const ColonneListeEdition& c = d.Colonnes[i];
        const int32_t colonne = static_cast<int32_t>(i);
        TRoutineDessinColonne titre;
        if (d.AvecLigneTitre) {
            const char* cle = c.CleTitre;
            // The lambda keeps the key's pointer, not a copy of the text, so the description's
            // strings must live as long as the columns. The title is translated at each painting.
            titre = [cle](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                QPainter* p = liste->Canvas();
                if (p == nullptr || cle == nullptr)
                    return;
                p->save();
                QFont f = p->font();
                f.setBold(true);
                p->setFont(f);
                p->setPen(Qt::black);
                DessinerTexteCellule(*p, rect, 2, 2, TexteTraduit(cle), DT_CENTER | DT_SINGLELINE);
                p->restore();
            };
        }
        TRoutineDessinColonne creation;
        // A painter of the creation row is needed where a creation spans several columns, to show
        // the texts already typed; for the other kinds the routine stays empty.
        if (d.CreationMulticolonne || EstAHE(Type))
            creation = [this, colonne](TVokStringList*, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                DessinerCreation(colonne, rect);
            };
        // A width given in characters is converted at 7 pixels each: 10 characters make 70 pixels.
        ListeEdition->AjouterColonne(
            c.Nom, c.EnCaracteres ? c.Largeur * LargeurCaractere : c.Largeur, titre, creation,
            [this, colonne](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(colonne, ligne, rect, etat);
            },
            [this, colonne](TVokStringList*, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                            bool& continuer) {
                // Saisir reports back through continuer alone; the list's finale is left as it
                // came.
                uint8_t f = 0;
                Saisir(colonne, colonneGrille, ligne, f, continuer);
                (void)finale;
            },
            std::string());
    }
    if (!ListeTotalite->isHidden()) {
        ListeTotalite->SupprimerColonnes();
        // 448 is 418 plus the 30 pixels of the STS column, so the second total stays aligned in
        // both cases.
        ListeTotalite->AjouterColonne("6", AvecColonneSTS() ? 448 : 418, nullptr, nullptr,
                                      [this](TVokStringList*, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                                          DessinerTotaux(rect);
                                      },
                                      nullptr, std::string());
        ListeTotalite->AjouterColonne("7", 55, nullptr, nullptr,
                                      [this](TVokStringList*, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                                          DessinerReste(rect);
                                      },
                                      nullptr, std::string());
    }
}

// Paints one described column of an entry. Rows beyond FLignes give article 0 and are left
// unpainted.
void TFicheListeEdition::DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect, uint8_t etat)
{
    QPainter* p = ListeEdition->Liste()->Canvas();
    const uint32_t article = ArticleDeLigne(ligne - ListeEdition->Liste()->FixedRows() + 1);
    if (p == nullptr || article == 0)
        return;
    p->save();
    QFont f = p->font();
    std::string texte;
    bool droite = false;
    if (EstAHE(Type)) {
        const TypeAHE* t = TypeAHEDeLigne(article);
        const bool affecte = TypeAHEAffecte(article, Professeurs);
        // Bold marks the types already assigned to the teachers being edited.
        f.setBold(affecte);
        if (colonne == 3) {
            double depart = 0;
            // Only the text matters here; depart is filled for the sake of SaisirHeures, which
            // uses the same function to get its starting value.
            texte = TexteHeuresAHE(article, Professeurs, depart);
            droite = true;
        } else
            texte = TexteEntree(Type, article, colonne);
        // Types with DepuisGEP get the list's background colour, except when selected, so that the
        // selection stays visible.
        if (t != nullptr && t->DepuisGEP && (etat & gdSelected) == 0)
            p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(ListeEdition->Liste())));
        // The undetermined types stand out in red even when selected. The other rows are set to
        // black only when not selected, which keeps the selection's own text colour.
        if (t != nullptr && t->Libelle == "INDET" && (t->Code == "ARA" || t->Code == "ARE"))
            p->setPen(Qt::red);
        else if ((etat & gdSelected) == 0)
            p->setPen(Qt::black);
    } else {
        texte = TexteEntree(Type, article, colonne);
        const char* aucun = DescriptionListe(Type).CleAucun;
        // An entry with an empty first column stands for "none" in the kinds that define a
        // CleAucun, and is shown with that text instead of a blank.
        if (texte.empty() && colonne == 0 && aucun != nullptr)
            texte = TraduireCle(aucun);
        if (Type == T::Statuts && EntreeIntegree(Type, article)) {
            p->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(ListeEdition->Liste())));
            p->setPen(Qt::black);
        }
    }
    p->setFont(f);
    DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte),
                         static_cast<uint16_t>((droite ? DT_RIGHT : DT_LEFT) | DT_SINGLELINE));
    p->restore();
}

// Paints the creation row of a creation under way: the texts validated so far, column by column,
// from EnAttente. Columns not reached yet stay unpainted, save the last one of the nationalities,
// which carries a caption.
void TFicheListeEdition::DessinerCreation(int32_t colonne, QRect& rect)
{
    QPainter* p = ListeEdition->Liste()->Canvas();
    if (p == nullptr)
        return;
    const size_t derniere = DescriptionListe(Type).Colonnes.size() - 1;
    p->save();
    if (Type == T::Nationalites && size_t(colonne) == derniere && EnAttente.size() <= derniere) {
        QFont f = p->font();
        f.setBold(true);
        f.setPointSize(8);
        p->setFont(f);
        p->setPen(QColor(0, 0, 128));
        DessinerTexteCellule(*p, rect, 3, 2, TexteTraduit("FicLstEditionNouvelle"), DT_CENTER | DT_SINGLELINE);
    } else if (size_t(colonne) < EnAttente.size()) {
        p->setBrush(Qt::white);
        DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(EnAttente[size_t(colonne)]), DT_LEFT | DT_SINGLELINE);
    }
    p->restore();
}

// Edits one cell, either of an existing entry or of the creation row. continuer stays false unless
// a creation must go on to its next field. Special cases are taken in order before the common text
// entry: AHE types, the toggled column of the statuses, then the built-in statuses.
void TFicheListeEdition::Saisir(int32_t colonne, int32_t colonneGrille, int32_t ligne, uint8_t&, bool& continuer)
{
    continuer = false;
    if (cadre::ModeConsultation())
        return;
    TVokStringList* l = ListeEdition->Liste();
    const DescriptionListeEdition& d = DescriptionListe(Type);
    const bool creation = LigneCreation(ligne);
    const uint32_t article = creation ? 0 : ArticleDeLigne(ligne - l->FixedRows() + 1);
    if (!creation && article == 0)
        return;
    if (EstAHE(Type)) {
        if (creation) {
            SaisirCreationAHE(colonne, colonneGrille, ligne, continuer);
            return;
        }
        // Tested before DepuisGEP on purpose of the result: the hours of such a type can be
        // entered, while its code and labels are refused below.
        if (colonne == 3) {
            SaisirHeures(colonneGrille, ligne, continuer);
            return;
        }
        const TypeAHE* t = TypeAHEDeLigne(article);
        if (t != nullptr && t->DepuisGEP) {
            AfficherMessage(true, TraduireCleFormat("FicLstEditionModificationImpossibleAHEDeGEP", {"STS"}),
                            TraduireCle(colonne == 0 ? "FicLstEditionCodeNonModifiable"
                                                     : "FicLstEditionLibelleNonModifiable"),
                            true, 0, BoutonsMessage::OK, 0);
            return;
        }
    }
    // This column is a toggle, not a text. It comes before the test of built-in statuses, so it
    // can be switched for them too, and it does nothing on the creation row.
    if (Type == T::Statuts && colonne == 1) {
        if (!creation && BasculerStatutTRMD(article))
            l->Invalidate();
        return;
    }
    if (Type == T::Statuts && !creation && EntreeIntegree(Type, article))
        return;
    const ColonneListeEdition& c = d.Colonnes[size_t(colonne)];
    // Starting again at the first column drops whatever an abandoned creation had left pending.
    if (creation && colonne == 0)
        EnAttente.clear();
    std::string texte = creation ? (size_t(colonne) < EnAttente.size() ? EnAttente[size_t(colonne)] : std::string())
                                 : TexteEntree(Type, article, colonne);
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    const bool valide = SaisirTexteDansListe(l, TypeDonnee::Texte, colonneGrille, ligne, c.LongueurMax, true, false,
                                             ToucheValidationRetour, finale, texte);
    // Tells how the entry just made ended, so it must be read before another entry starts.
    const uint8_t fins = FinsSaisie();
    // The second column of the exit regimes is the one text that may be emptied; elsewhere an
    // empty text abandons the change.
    const bool peutEtreVide = Type == T::RegimesSortie && colonne == 1;
    if (!valide || (texte.empty() && !peutEtreVide)) {
        Actualiser();
        return;
    }
    const bool derniere = size_t(colonne) + 1 == d.Colonnes.size();
    // Fields before the last are only kept pending, nothing is created yet. With three columns,
    // column 0 leaves one text in EnAttente and column 1 two; column 2 falls through to the
    // creation below. Cancelling or leaving the field from outside does not go on to the next one.
    if (creation && d.CreationMulticolonne && !derniere) {
        EnAttente.resize(size_t(colonne) + 1);
        EnAttente[size_t(colonne)] = texte;
        continuer = (fins & (FinSaisie::Annulee | FinSaisie::DeLExterieur)) == 0;
        l->Invalidate();
        return;
    }
    if (EstAHE(Type)) {
        const ResultatEdition r = ModifierTypeAHE(article, colonne, texte);
        if (!r.Accepte)
            Informer(r.Message, std::string(), r.Bip);
        // The rows are reloaded whether or not the change was accepted.
        Remplir();
        Actualiser();
        return;
    }
    ResultatEdition r;
    if (creation) {
        std::vector<std::string> textes = EnAttente;
        // Aligns the pending texts on the current column before adding the last one: at column 2,
        // {"A", "B"} and the typed "C" give {"A", "B", "C"}. A single-column creation gives just
        // the typed text.
        textes.resize(size_t(colonne));
        textes.push_back(texte);
        // Cleared before the result is known: after a refusal the creation starts over from its
        // first column.
        EnAttente.clear();
        r = CreerEntree(Type, textes);
        if (r.Accepte)
            Remplir();
    } else {
        r = ModifierEntree(Type, article, colonne, texte);
        // FLignes stores entries, not their texts, which are read again at painting; a reload is
        // needed only for the changes that RemplirApresModification names.
        if (r.Accepte && RemplirApresModification(Type, colonne))
            Remplir();
    }
    if (!r.Accepte)
        Informer(r.Message, std::string(), r.Bip);
    Actualiser();
}

// Steps through the creation of an AHE type: code skipped, short label, long label, then the
// hours. The labels wait in EnAttente, and the type is made in SaisirHeures.
void TFicheListeEdition::SaisirCreationAHE(int32_t colonne, int32_t colonneGrille, int32_t ligne, bool& continuer)
{
    continuer = false;
    TVokStringList* l = ListeEdition->Liste();
    if (colonne == 0) {
        // The code is skipped: a new type starts without one.
        EnAttente.assign(1, std::string());
        continuer = true;
        return;
    }
    if (colonne == 3) {
        SaisirHeures(colonneGrille, ligne, continuer);
        return;
    }
    std::string texte;
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    const bool valide = SaisirTexteDansListe(l, TypeDonnee::Texte, colonneGrille, ligne,
                                             DescriptionListe(Type).Colonnes[size_t(colonne)].LongueurMax, true, false,
                                             ToucheValidationRetour, finale, texte);
    const bool parTouche = (FinsSaisie() & (FinSaisie::Annulee | FinSaisie::DeLExterieur)) == 0;
    // The short label is needed, the long one may stay empty; Escape or leaving the field ends the
    // creation with nothing made.
    if (valide && parTouche && (!texte.empty() || colonne == 2) && EnAttente.size() >= size_t(colonne)) {
        // Column 2 gets here only with at least two pending texts, the code's place and the short
        // label.
        EnAttente.resize(size_t(colonne) + 1);
        EnAttente[size_t(colonne)] = LibelleAHENormalise(texte);
        continuer = true;
        l->Invalidate();
        return;
    }
    EnAttente.clear();
    Actualiser();
}

// Edits the hours of an AHE type, and also ends a creation, since the hours are its last field.
void TFicheListeEdition::SaisirHeures(int32_t colonneGrille, int32_t ligne, bool& continuer)
{
    continuer = false;
    TVokStringList* l = ListeEdition->Liste();
    const bool creation = LigneCreation(ligne);
    uint32_t article = creation ? 0 : ArticleDeLigne(ligne - l->FixedRows() + 1);
    double depart = 0;
    if (!creation)
        TexteHeuresAHE(article, Professeurs, depart);
    TypeDuree valeur{depart};
    const bool valide =
        SaisirDureeJours(l->viewport(), l->RectangleCellule(colonneGrille, ligne), true, !SaisieDureesEnMinutes(), 0,
                         TypeDuree{-10.0 / 24.0}, TypeDuree{99.0 / 24.0}, valeur);
    if (creation) {
        // Copied then cleared at once, so each way out below leaves no pending creation behind.
        const std::vector<std::string> attente = EnAttente;
        EnAttente.clear();
        // The type is made only when its hours are validated.
        if (!valide || attente.size() < 2 || attente[1].empty()) {
            Actualiser();
            return;
        }
        // article is 0 up to this call, and the hours are applied below only to a non-zero
        // article.
        const ResultatEdition r =
            CreerTypeAHE(Type, attente[1], attente.size() > 2 ? attente[2] : std::string(), article);
        if (!r.Accepte) {
            Informer(r.Message, std::string(), r.Bip);
            Actualiser();
            return;
        }
        Remplir();
    }
    if (valide && article != 0 && DureeAHEDansBornes(valeur.Valeur)) {
        bool appliquer = true;
        // One value is about to be given to several teachers at once, hence the question; for a
        // single teacher it is applied directly.
        if (Professeurs.size() > 1)
            appliquer = AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, TraduireCle("FicLstEditionConfirmerModifAHEProf"), "", true, 0,
                                        BoutonsMessage::Oui | BoutonsMessage::Non, 0) == ResultatMessage::Oui;
        if (appliquer)
            AffecterHeuresAHE(article, Professeurs, valeur.Valeur);
    }
    Actualiser();
    ListeTotalite->Liste()->Invalidate();
}

void TFicheListeEdition::Supprimer()
{
    if (ListeEdition->NombreLignesSelectionnees() == 0)
        return;
    // The selected row is already a data row counted from 1, so it goes to ArticleDeLigne without
    // the fixed rows being subtracted.
    const int32_t ligne = static_cast<int32_t>(ListeEdition->LigneSelectionnee(1));
    const uint32_t article = ArticleDeLigne(ligne);
    if (article == 0)
        return;
    // The examination settles both cases: a refusal with its own title and text, or the question
    // to put before deleting.
    const ExamenSuppression examen = ExaminerSuppression(Type, article);
    if (examen.Interdite) {
        AfficherMessage(true, examen.Texte, examen.Titre, true, 0, BoutonsMessage::OK, 0);
        Actualiser();
        return;
    }
    const int32_t boutons = BoutonsMessage::Oui | (EstAHE(Type) ? BoutonsMessage::Annuler : BoutonsMessage::Non);
    if (AfficherMessage(true, examen.Texte, "", true, 0, boutons, 0) != ResultatMessage::Oui)
        return;
    if (SupprimerEntree(Type, article)) {
        // The row is removed in place, without a reload: row 1 is index 0. The selection is
        // cleared because its row number would now designate the next entry.
        FLignes.erase(FLignes.begin() + (ligne - 1));
        ListeEdition->ViderSelection();
    }
    Actualiser();
}

// Makes the first selected entry the current one and drops a pending creation in the kinds below:
// on an emptied selection for three of them, on a new selection for the exit regimes.
void TFicheListeEdition::Selection()
{
    const int32_t n = ListeEdition->NombreLignesSelectionnees();
    if (n > 0)
        RendreEntreeCourante(Type, ArticleDeLigne(static_cast<int32_t>(ListeEdition->LigneSelectionnee(1))));
    if ((n == 0 && (Type == T::Nationalites || Type == T::Pays || Type == T::Formations)) ||
        (n > 0 && Type == T::RegimesSortie)) {
        EnAttente.clear();
        ListeEdition->Liste()->Invalidate();
    }
}

void TFicheListeEdition::BasculerFiltre()
{
    // The box tells its change, the user's click as the opening's setting: the flag follows the box.
    if (CheckFiltreSCONET->Checked() == FiltreAHECompatiblesSCONET())
        return;
    // The accessor returns the setting itself, so this writes it. It must precede the three calls:
    // the columns and rows depend on the filter, and Actualiser needs the new fixed rows and
    // FLignes.
    FiltreAHECompatiblesSCONET() = CheckFiltreSCONET->Checked();
    PreparerColonnes();
    Remplir();
    Actualiser();
}

void TFicheListeEdition::DessinerTotaux(QRect& rect)
{
    QPainter* p = PinceauTotaux(*ListeTotalite, rect);
    if (p == nullptr)
        return;
    EcrireTexteCellule(*p, rect, 3, 2,
                       TexteTraduit(Type == T::AHEAcademie ? "FicLstEditionTotalAHE_A" : "FicLstEditionTotalAHE_E"),
                       DT_LEFT | DT_SINGLELINE);
    if (AvecColonneSTS() && Professeurs.size() == 1) {
        // At the right end: green square and the ministry's types, then red square and the others.
        const TotauxAHE t = TotalAHEProfesseur(Type, Professeurs[0]);
        const QFontMetrics m(p->font());
        int32_t droite = rect.right() - 3;
        // Drawn from right to left, which is why the red pair comes first in the loop and ends up
        // at the far right.
        for (const auto& [couleur, duree] : {std::pair(QColor(208, 0, 0), t.Autres), std::pair(QColor(0, 160, 0), t.Compatibles)}) {
            const QString texte = QString::fromStdString(TOutilDuree::DureeEnChaine(TypeDuree{duree}));
            const int32_t largeur = m.horizontalAdvance(texte) + 4;
            QRect zone(droite - largeur, rect.top(), largeur, rect.height());
            EcrireTexteCellule(*p, zone, 0, 2, texte, DT_RIGHT | DT_SINGLELINE);
            // With a right edge at 447, droite starts at 444; a text 40 wide fills 404 to 443, its
            // square 381 to 400, and the next pair starts from 376.
            droite -= largeur + 3;
            const QRect carre(droite - 20, rect.top() + 3, 20, rect.height() - 6);
            p->fillRect(carre, couleur);
            // Without a brush the rectangle is a bare outline and leaves the colour just filled.
            // It is reduced by one because Qt draws an outline one pixel beyond the width and
            // height.
            p->setBrush(Qt::NoBrush);
            p->drawRect(carre.adjusted(0, 0, -1, -1));
            droite -= 20 + 5;
        }
    }
    p->restore();
}

void TFicheListeEdition::DessinerReste(QRect& rect)
{
    QPainter* p = PinceauTotaux(*ListeTotalite, rect);
    if (p == nullptr)
        return;
    // The teacher's occupation for the AHE, what remains of the service for the discharge hours.
    std::string texte;
    // The text functions take no teacher, they work on the current record, so they run inside
    // SurArticleLu for the one teacher. With none or several, the cell is filled but shows no
    // figure.
    if (Professeurs.size() == 1)
        texte = SurArticleLu(cadre::Handle(TableProfesseur), Professeurs[0], std::string(), [this] {
            return Type == T::AHEAcademie ? TexteDureeRestanteProfesseurCourant()
                                          : TexteOccupationPondereeProfesseurCourant();
        });
    EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte), DT_RIGHT | DT_SINGLELINE);
    p->restore();
}

// The preparation for callers with nothing to add: the rows are already loaded when it runs.
void PreparerListeEditionParDefaut(TFicheListeEdition& fiche) { fiche.PreparerColonnes(); }

// Null until a first opening, and again once the window is destroyed.
TFicheListeEdition* FicheListeEdition() { return FFiche; }

// Opens the list at position and returns 1 when validated, 2 otherwise. preparation runs after the
// type is set and the rows loaded, and must build the columns. An empty caption takes the title of
// the type's description.
int32_t EditerListeNomenclature(QPoint position, const std::string& caption, const TPreparationListeEdition& preparation,
                                bool modeSelection, TypeListeEdition type)
{
    if (!preparation)
        return 2;
    // The window of the last opening is freed first.
    if (FFiche != nullptr && RetirerFicheFlottante(FFiche))
        delete FFiche;
    // release() hands the window over to FFiche: it must survive this function, as its selection
    // is read after closing.
    FFiche = CreerFicheHabillee<TFicheListeEdition>().release();
    TFicheListeEdition& f = *FFiche;
    f.SetCaption(QString::fromStdString(caption.empty() ? TraduireCle(DescriptionListe(type).CleTitre) : caption));
    f.Type = type;
    f.ModeSelection = modeSelection;
    // Professeurs is still empty on a new window, so this shows the totals for both AHE kinds;
    // EditerAHE's preparation decides again with the real teachers.
    f.ListeTotalite->setVisible(EstAHE(type) && f.Professeurs.size() < 2);
    if (f.AvecColonneSTS()) {
        f.PanelHaut->show();
        f.CheckFiltreSCONET->SetCaption(TexteTraduit("FicLstEditionCheckAHESCONETFiltre"));
        // If setting the box fires its click handler, BasculerFiltre finds box and setting equal
        // and returns at once.
        f.CheckFiltreSCONET->SetChecked(FiltreAHECompatiblesSCONET());
    }
    f.Remplir();
    preparation(f);
    f.Actualiser();
    f.move(position);
    // Types numbered 8 to 12 have separate buttons to close and to validate. The others keep
    // BtnValider alone under the quit caption, so leaving through it still returns 1.
    const bool deuxBoutons = static_cast<uint8_t>(type) >= 8 && static_cast<uint8_t>(type) <= 12;
    f.BtnQuitter->setVisible(deuxBoutons);
    f.BtnValider->SetCaption(TexteTraduit(deuxBoutons ? "FicLstEditionValider" : "FicLstEditionQuitter"));
    f.Actualiser();
    const int32_t resultat = f.AfficherModal() == 1 ? 1 : 2;
    // Registered with the address of FFiche, the closed window stays alive until the next opening
    // removes and deletes it.
    EnregistrerFicheFlottante(FFiche, &FFiche);
    return resultat;
}

namespace fic_lst_edition {

// The entry of the row selected when the list was closed with OK, made current; 0 otherwise.
uint32_t EntreeChoisie(TypeListeEdition type, QPoint position)
{
    if (EditerListeNomenclature(position, std::string(), PreparerListeEditionParDefaut, true, type) != 1)
        return 0;
    // The window is closed but still exists, so its selected row can be read here.
    TFicheListeEdition* f = FicheListeEdition();
    if (f == nullptr || f->ListeEdition->NombreLignesSelectionnees() == 0)
        return 0;
    const uint32_t article = f->ArticleDeLigne(static_cast<int32_t>(f->ListeEdition->LigneSelectionnee(1)));
    // An entry that cannot be made current counts as no choice.
    return article != 0 && RendreEntreeCourante(type, article) ? article : 0;
}

} // namespace fic_lst_edition

bool ChoisirDansListeEdition(TypeListeEdition type, QPoint position) { return EntreeChoisie(type, position) != 0; }

bool ChoisirGrade(QPoint p) { return ChoisirDansListeEdition(T::Grades, p); }
bool ChoisirModaliteAffectation(QPoint p) { return ChoisirDansListeEdition(T::ModalitesAffectation, p); }
bool ChoisirModaliteService(QPoint p) { return ChoisirDansListeEdition(T::ModalitesService, p); }
bool ChoisirFonction(QPoint p) { return ChoisirDansListeEdition(T::Fonctions, p); }
bool ChoisirNatureSupport(QPoint p) { return ChoisirDansListeEdition(T::NaturesSupport, p); }
bool ChoisirTypeEtablissement(QPoint p) { return ChoisirDansListeEdition(T::TypesEtablissement, p); }
bool ChoisirLieu(QPoint p) { return ChoisirDansListeEdition(T::Lieux, p); }
bool ChoisirVille(QPoint p) { return ChoisirDansListeEdition(T::Villes, p); }
bool ChoisirNationalite(QPoint p) { return ChoisirDansListeEdition(T::Nationalites, p); }
bool ChoisirPays(QPoint p) { return ChoisirDansListeEdition(T::Pays, p); }
bool ChoisirFormation(QPoint p) { return ChoisirDansListeEdition(T::Formations, p); }
bool ChoisirFormation(QPoint p, uint32_t& mef)
{
    // mef is written in both cases: it becomes 0 when nothing is chosen.
    mef = EntreeChoisie(T::Formations, p);
    return mef != 0;
}
bool ChoisirStatut(QPoint p) { return ChoisirDansListeEdition(T::Statuts, p); }
bool ChoisirEtablissementVS(QPoint p) { return ChoisirDansListeEdition(T::EtablissementsVS, p); }
bool ChoisirRegime(QPoint p) { return ChoisirDansListeEdition(T::Regimes, p); }
bool ChoisirRegimeSortie(QPoint p) { return ChoisirDansListeEdition(T::RegimesSortie, p); }

namespace fic_lst_edition {

bool EditerAHE(TypeListeEdition type, const std::vector<uint32_t>& professeurs, const std::string& nom)
{
    const bool plusieurs = professeurs.size() >= 2;
    const std::string caption =
        plusieurs ? TraduireCle(type == T::AHEEtablissement ? "FicLstEditionDétailAHEEProfesseurs"
                                                            : "FicLstEditionDétailAHEAProfesseurs")
                  : TraduireCle(type == T::AHEEtablissement ? "FiclstEditionDétailAHEEDe" : "FicLstEditionDétailAHEADe") +
                        " " + nom;
    // The teachers are known before the window fills its rows.
    const TPreparationListeEdition preparation = [&professeurs](TFicheListeEdition& f) {
        f.Professeurs = professeurs;
        // Decided before PreparerColonnes, which builds the totals columns only if that list is
        // not hidden.
        f.ListeTotalite->setVisible(professeurs.size() < 2);
        f.PreparerColonnes();
        // A second loading: the first one, in EditerListeNomenclature, ran before the teachers
        // were known.
        f.Remplir();
    };
    return EditerListeNomenclature(QPoint(100, 100), caption, preparation, true, type) == 1;
}

// The teachers selected in the current display, else the current teacher.
std::vector<uint32_t> ProfesseursConcernes(std::string& nom)
{
    std::vector<uint32_t> profs = ProfesseursSelectionnesOuCourant(InfosGenre(2).Selection);
    // The name is given for one teacher only; with several, EditerAHE uses a caption without a
    // name.
    nom = profs.size() == 1 ? NomProfesseur(profs[0]) : std::string();
    return profs;
}

} // namespace fic_lst_edition

bool EditerAHEEtablissement(const std::vector<uint32_t>& professeurs, const std::string& nomProfesseur)
{
    return EditerAHE(T::AHEEtablissement, professeurs, nomProfesseur);
}

bool EditerAHEAcademie(const std::vector<uint32_t>& professeurs, const std::string& nomProfesseur)
{
    return EditerAHE(T::AHEAcademie, professeurs, nomProfesseur);
}

QPoint PositionChoixReference() { return FicheSelection()->geometry().topLeft(); }

// Installs the hook that opens a list from the selection window and fills the two commands
// received by reference, which stay with the caller.
void InscrireFicLstEdition(std::function<void()>& affecterAHE, std::function<void()>& affecterDecharge)
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaFicheSelection().EditerListeNomenclature = [](QPoint position, uint8_t type) {
        EditerListeNomenclature(position, std::string(), PreparerListeEditionParDefaut, true,
                                static_cast<TypeListeEdition>(type));
    };
    affecterAHE = [] {
        std::string nom;
        const std::vector<uint32_t> profs = ProfesseursConcernes(nom);
        // Hours are stored as they are entered; the result only decides whether the teachers'
        // display is refreshed.
        if (EditerAHEEtablissement(profs, nom))
            InfosGenre(2).Affichage->Actualiser(false);
    };
    affecterDecharge = [] {
        std::string nom;
        const std::vector<uint32_t> profs = ProfesseursConcernes(nom);
        if (EditerAHEAcademie(profs, nom))
            InfosGenre(2).Affichage->Actualiser(false);
    };
}
