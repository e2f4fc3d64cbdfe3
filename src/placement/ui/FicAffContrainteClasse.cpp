/*
 * Shows the constraints between subjects of the selected classes as a grid, one row per pair of
 * subjects and one column per kind, and edits them by clicks. Actualiser reads the selected
 * classes, gathers their constraint records into pairs, sorts these and sizes the rows; the
 * drawing then works out each cell from the pairs. An edit changes the records, calls Reevaluer,
 * then Actualiser, because the record numbers kept in the pairs are out of date once records come
 * or go. Pairs hold positions in the subject index, whereas a selection is carried across a refill
 * as subject numbers. In consultation the edits return at once.
 */
#include "placement/ui/FicAffContrainteClasse.h"

#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinMatiere.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/ui/FicSaisieRapideContrainteClasse.h"
#include "settings/InfosBase.h"
#include "controls/lists/WinAffichage.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <set>

// Held outside the form, so the choice outlives it: the constructor checks the box from it, the
// click writes it and RemplirPairesDeClasse filters by it.
bool AfficherUniquementMatieresDeClasse = false;

namespace fic_aff_contrainte_classe {

// A QPointer turns null by itself when the form is destroyed by its parent.
QPointer<TFormAffichageVOK> Instance;

// The subject index on (label, code) of the base's subject table.
constexpr int32_t IndexMatiereLibelle = 3;
constexpr uint8_t GenreAffichageClasses = 3;
constexpr int32_t HauteurLigne = 18, SupplementDeuxMatieres = 10;
// Two subject columns, four columns of crosses and two of maximums make 2 * 130 + 4 * 62 + 2 * 66
// = 640 pixels.
constexpr int32_t LargeurMatiere = 130, LargeurType = 62, LargeurMaximum = 66;
constexpr int32_t Marge = 5;
constexpr uint8_t GenreMessageConfirmation = 1;

// The pairs still name the deleted records afterwards, so a caller must end with Actualiser before
// the lists are used again.
void SupprimerListe(const std::vector<uint32_t>& numeros)
{
    for (uint32_t n : numeros)
        // A twin goes with its partner: it is already gone.
        if (ContrainteMatiereExiste(n))
            SupprimerContrainteMatiere(n);
}

// Returns an empty text for subject 0, an absent table or a record that cannot be read, so callers
// can write the result as it is.
std::string LibelleMatiere(uint32_t matiere)
{
    auto* m = cadre::Article<TMatiere>(TableMatiere);
    if (m == nullptr || matiere == 0)
        return {};
    // The read below moves the table's current record, which other code shares; the guard must
    // therefore be taken before it.
    XiPositionGuard garde(m);
    if (!XiLireArticle(m, matiere))
        return {};
    // The label is a counted string: byte 0 holds the length and the text starts at byte 1. The
    // length is capped at 30 so that a larger count does not read past that many characters.
    return Windows1252VersUtf8(
        std::string_view(reinterpret_cast<const char*>(m->Libelle) + 1, std::min<size_t>(m->Libelle[0], 30)));
}

// A cross in the colour of the state, when the skin has no picture of it.
void DessinerCroix(QPainter& peintre, const QRect& rect, int32_t etat)
{
    // The states are those of EtatPaire: 0 draws nothing, 1 (some of the classes) a grey cross, 2
    // (all the classes) a red one.
    if (etat == 0)
        return;
    QImage image;
    if (LireImageRessource(TClasseGraphique::Png, etat == 2 ? "CocheCroixRouge" : "CocheCroixGrise", image) &&
        !image.isNull()) {
        peintre.drawImage(rect.center() - image.rect().center(), image);
        return;
    }
    // The drawn cross is 11 pixels wide around the centre: with a centre at (30, 9) it runs from
    // (25, 4) to (35, 14).
    const QRect r(rect.center() - QPoint(5, 5), QSize(11, 11));
    peintre.save();
    peintre.setPen(QPen(etat == 2 ? QColor(0xE0, 0, 0) : QColor(0x80, 0x80, 0x80), 2));
    peintre.drawLine(r.topLeft(), r.bottomRight());
    peintre.drawLine(r.topRight(), r.bottomLeft());
    peintre.restore();
}

// The pen of the pen row, its fuchsia made transparent.
const QImage& Crayon()
{
    // The static is filled on the first call and kept, so the pixel loop runs once and not at each
    // repaint.
    static const QImage crayon = [] {
        // The conversion to ARGB32 gives each pixel an alpha byte, without which writing 0 below
        // would give black instead of transparent. If the picture is missing the loops do not run
        // and a null image is returned, which DessinerTitre tests.
        QImage image = ChargerImageRessource(TClasseGraphique::Bitmap, "crayon").convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                    image.setPixel(x, y, 0);
        return image;
    }();
    return crayon;
}

// The columns a title of the first title row spans, and the title rows it covers.
struct TGroupeTitre {
    // Column numbers count from 1 and both ends are included. Lignes is 2 when the title fills
    // both title rows, 1 when the second row carries sub-titles.
    int32_t Premiere, Derniere, Lignes;
    const char* Cle;
};
// Takes the column's own number, as NumeroColonne gives it, not its place on the screen. Columns 3
// to 5 answer the same group, so each of these cells can draw its share of one title.
TGroupeTitre GroupeDeColonne(int32_t numero)
{
    switch (numero) {
    case 1: return {1, 1, 2, "FicAffContrainteClasseMatiere1"};
    case 2: return {2, 2, 2, "FicAffContrainteClasseMatiere2"};
    case 3: case 4: case 5: return {3, 5, 1, "FicAffContrainteClasseIncompatibilite"};
    case 6: return {6, 6, 2, "FicAffContrainteClasseSI"};
    default: return {7, 8, 1, "FicAffContrainteClasseMaxHoraire"};
    }
}

} // namespace fic_aff_contrainte_classe
namespace fcc = fic_aff_contrainte_classe;

TFicheAffContrainteClasse* FicheAffContrainteClasse()
{
    // The cast gives null both when there is no instance and when the instance is of another type.
    return qobject_cast<TFicheAffContrainteClasse*>(fcc::Instance.data());
}

// Returns the subjects in ascending order and without duplicates, since they come out of a set;
// RemplirPairesDeClasse needs that order for its binary search.
std::vector<uint32_t> ListeMatieresDeClasse(uint32_t classe)
{
    std::set<uint32_t> matieres;
    auto ajouter = [&](uint8_t genre, uint32_t ressource) {
        ParcourirCoursDeRessourceEnPlace(genre, ressource, 0xFF, TypeDomaineHebdomadaire::Toutes(), {},
                                         [&](const TCoursEnPlace& v) {
                                             // A value: the record in place is packed.
                                             if (const uint32_t matiere = v.C->Matiere; matiere != 0)
                                                 matieres.insert(matiere);
                                             return 0;
                                         });
    };
    // Courses can be attached to the class itself or to one of its parts, so both are walked; a
    // subject taught in both is kept once.
    ajouter(GenreRessource::Classe, classe);
    for (uint32_t partie : PartiesDeLaClasse(classe))
        ajouter(GenreRessource::Partie, partie);
    return {matieres.begin(), matieres.end()};
}

TFicheAffContrainteClasse::TFicheAffContrainteClasse(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fcc::Instance);
    // Read once here. It then settles the number of title rows, the deletion option and whether
    // edits are accepted, so it must be set before DeclarerColonnes.
    FConsultation = cadre::ModeConsultation();

    FPanel = new TQxSkinPanel(this);
    FPanel->SetBevelInner(TBevelCut::bvNone);
    FPanel->SetBevelOuter(TBevelCut::bvNone);
    FControleHeberge = FPanel;

    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->SetCaption(QStringLiteral(" ") + TexteTraduit("FicAffContrainteClasseTitreListe"));
    FCBAfficherUniquement = new TQxSkinCheckBox(FTitre);
    FCBAfficherUniquement->SetCaption(TexteTraduit("FicAffContrainteClasseAfficherMatieresDeLaClasse"));
    FCBAfficherUniquement->SetChecked(AfficherUniquementMatieresDeClasse);
    FCBAfficherUniquement->OnClick = [this](QObject*) { CBAfficherUniquementClick(); };

    FPanelFenetre = new TQxSkinPanel(FPanel);
    FPanelFenetre->SetBevelInner(TBevelCut::bvNone);
    FPanelFenetre->SetBevelOuter(TBevelCut::bvNone);
    FListe = new TQxSkinListe(FPanelFenetre);
    TVokStringList* l = FListe->Liste();
    l->SetFixedCols(0);
    l->SetDefaultRowHeight(fcc::HauteurLigne);
    l->SetVokOptions(FConsultation ? TVokOptions(AvecMultiSelec) : TVokOptions(AvecMultiSelec | AvecSuppression));
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    FListe->LibelleSelection().SetVisible(false);
    FListe->LibelleExtraction().SetVisible(false);
    DeclarerColonnes();
    FListe->SetNombreTris(1);
    // The sort column is given by its name, and the names are the numbers \"1\" to \"8\", which
    // CalculerClesDeTriPaires turns back into integers.
    FListe->AffecterColonneDeTri(1, "1");
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { Trier(); };
    FListe->SurSuppression = [this](QObject*) { SupprimerLigneCourante(); };
    // The hint gives both subject names in full. The row received counts the title rows, hence the
    // subtraction, and a title row gives a negative number and an empty text.
    FListe->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        const int32_t r = ligne - FListe->Liste()->FixedRows();
        if (FConsultation || r < 0 || size_t(r) >= FPaires.size())
            return std::string();
        return fcc::LibelleMatiere(MatiereDePosition(FPaires[size_t(r)].Premiere)) + " / " +
               fcc::LibelleMatiere(MatiereDePosition(FPaires[size_t(r)].Seconde));
    };
    // The filter is how clicks on cells reach CliquerCellule; without it the grid would show the
    // constraints but not edit them.
    l->viewport()->installEventFilter(this);

    FPanelMessage = new TQxSkinPanel(FPanel);
    auto* message = new QLabel(TexteTraduit("FicAffContrainteClasseMessageContraintes"), FPanelMessage);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    // No class is known yet, so the message shows in place of the list until Actualiser finds a
    // selection.
    FPanelFenetre->hide();
    Disposer();
}

TFicheAffContrainteClasse::~TFicheAffContrainteClasse()
{
    // Another form may have taken the place of this one already, and its registration must not be
    // wiped.
    if (fcc::Instance == this)
        fcc::Instance = nullptr;
}

// The title callback is passed twice, and DessinerTitre tells the rows apart by their number. The
// fixed rows depend on the mode, so code that goes from a list row to a pair subtracts FixedRows()
// instead of a constant.
void TFicheAffContrainteClasse::DeclarerColonnes()
{
    TVokStringList* l = FListe->Liste();
    // Two title rows, then outside consultation the pen row and the creation row.
    l->SetFixedRows(FConsultation ? 2 : 4);
    auto titre = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerTitre(colonne, ligne, rect);
    };
    auto cellule = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerCellule(colonne, ligne, rect);
    };
    // The names are read back as numbers by NumeroColonne and by the sort. Columns 3 to 8 stand
    // for the kinds 0 to 5, so the kind is the column number less 3: renumbering a column changes
    // the kind its clicks edit.
    const struct {
        const char* Nom;
        int32_t Largeur;
        const char* Conseil;
    } colonnes[] = {{"1", fcc::LargeurMatiere, nullptr},
                    {"2", fcc::LargeurMatiere, nullptr},
                    {"3", fcc::LargeurType, "FicAffContrainteClasseIncompatibilite1"},
                    {"4", fcc::LargeurType, "FicAffContrainteClasseIncompatibilite2"},
                    {"5", fcc::LargeurType, "FicAffContrainteClasseIncompatibilite3"},
                    {"6", fcc::LargeurType, "FicAffContrainteClasseSuccInterdites"},
                    {"7", fcc::LargeurMaximum, "FicAffContrainteClasseMaxheureDemieJournee"},
                    {"8", fcc::LargeurMaximum, "FicAffContrainteClasseMaxheureJournee"}};
    for (const auto& c : colonnes)
        FListe->AjouterColonne(c.Nom, c.Largeur, titre, titre, cellule, nullptr,
                               c.Conseil != nullptr ? TraduireCle(c.Conseil) : std::string());
}

// ---- Display operations

void TFicheAffContrainteClasse::Entrer() { Actualiser(0); }

// The list itself is not emptied. Rows still in it draw nothing, because DessinerCellule checks
// the row against FPaires.
void TFicheAffContrainteClasse::Sortir()
{
    FPaires.clear();
    FClasses.clear();
}

void TFicheAffContrainteClasse::GetTailleNecessaire(const TypeTailleAffichage&, int32_t& largeur, int32_t&)
{
    // Narrows the width offered to what the list needs plus a margin on each side, and never
    // widens it; the height is left as received.
    largeur = std::min(largeur, FListe->LargeurNecessaire() + 2 * fcc::Marge);
}

void TFicheAffContrainteClasse::Actualiser(int32_t)
{
    // Taken before anything changes: the selection is read through FPaires, and once that is
    // refilled the same row numbers may name other pairs.
    const auto selection = PairesSelectionnees();
    FClasses.clear();
    TypeInfosListe& infos = InfosGenre(fcc::GenreAffichageClasses);
    for (uint32_t i = 0; i < infos.Selection.Nombre; ++i) {
        uint32_t r1 = 0, r2 = 0;
        uint8_t g1 = 0, g2 = 0;
        // The first resource located must be a class. A class found twice in the selection is kept
        // once, and the order of selection is kept, since the title names the first class.
        if (infos.Affichage->LocaliserElement(infos.Selection.Elements[i], r1, g1, r2, g2) &&
            g1 == GenreRessource::Classe && r1 != 0 && std::find(FClasses.begin(), FClasses.end(), r1) == FClasses.end())
            FClasses.push_back(r1);
    }
    RemplirPaires();
    TVokStringList* l = FListe->Liste();
    FListe->ViderSelection();
    // The number of rows comes from the pairs, so this follows RemplirPaires; the heights and the
    // selection are set on the new rows.
    FListe->InitialiserLignes(int32_t(FPaires.size()), 0, 0);
    // The sub-titles take two lines; the pen and creation rows one.
    l->AffecterHauteurLigne(1, 2 * fcc::HauteurLigne - 4);
    l->AffecterHauteurLigne(l->FixedRows() - 1, fcc::HauteurLigne);
    // A pair of two subjects takes 18 + 10 = 28 pixels, because its cells show two lines; a single
    // subject keeps 18.
    for (size_t i = 0; i < FPaires.size(); ++i)
        l->AffecterHauteurLigne(l->FixedRows() + int32_t(i),
                                fcc::HauteurLigne + (FPaires[i].UneMatiere() ? 0 : fcc::SupplementDeuxMatieres));
    // Must come after the rows are created. A pair that no longer exists is left out of the
    // selection.
    Reselectionner(selection);
    if (!FClasses.empty()) {
        std::string titre = " ";
        titre += TitreAffichage(NomClasse(FClasses.front()), int32_t(FClasses.size()), TraduireCle("WinConstClassesMin"));
        FTitre->SetCaption(QString::fromStdString(titre));
        FPanelMessage->hide();
        FPanelFenetre->show();
    } else {
        FPanelFenetre->hide();
        FPanelMessage->show();
    }
    // The caption may have changed length, and the check box is placed after its text.
    Disposer();
    l->viewport()->update();
}

// ---- The pair table

uint32_t TFicheAffContrainteClasse::MatiereDePosition(uint32_t position) const
{
    // Turns a position in the label index into a subject number, 0 when there is no table or no
    // position. Working with positions lets the sort follow the labels by comparing integers, but
    // a position holds only as long as the index does not change.
    void* m = cadre::Handle(TableMatiere);
    return m != nullptr && position != 0 ? XiArticleALaPosition(m, position, fcc::IndexMatiereLibelle) : 0;
}

// The classes are merged into one table, a pair being found again for each class that holds it.
// The sort comes last because its keys depend on the records of all the classes.
void TFicheAffContrainteClasse::RemplirPaires()
{
    FPaires.clear();
    for (uint32_t classe : FClasses)
        RemplirPairesDeClasse(classe);
    CalculerClesDeTriPaires();
}

// Borrows the normal filling for one class: the displayed pairs and classes are set aside, the
// members filled, then put back. FClasses must be replaced as well, because the sort keys compare
// each pair with the classes it holds. The list control is not touched.
std::vector<TPaireContraintes> TFicheAffContrainteClasse::PairesDeClasse(uint32_t classe)
{
    const std::vector<uint32_t> classes = FClasses;
    std::vector<TPaireContraintes> paires = std::move(FPaires);
    FClasses = {classe};
    RemplirPaires();
    // After the exchange the local holds the pairs of the class asked for and the member holds the
    // displayed ones again.
    std::swap(paires, FPaires);
    FClasses = classes;
    return paires;
}

void TFicheAffContrainteClasse::RemplirPairesDeClasse(uint32_t classe)
{
    void* m = cadre::Handle(TableMatiere);
    TContrainteMatiereClasse* h = HandleContraintesMatieres();
    if (m == nullptr || h == nullptr)
        return;
    std::vector<uint32_t> matieres;
    if (AfficherUniquementMatieresDeClasse)
        matieres = ListeMatieresDeClasse(classe);
    ParcourirContraintesClasse(classe, [&](uint32_t contrainte) {
        // h gives the fields of the record the walk stands on, so they are copied before further
        // calls are made.
        const uint32_t m1 = h->Matiere1, m2 = h->Matiere2;
        // A kind beyond the known ones is brought down to Aucune. Its records keep their pair in
        // the list and go when the row is deleted, but EtatPaire does not count them.
        const uint8_t type = std::min<uint8_t>(h->Incompatibilite, TypeContrainteMatiere::Aucune);
        // With the box checked, both subjects must be taught in the class; one of the two is not
        // enough.
        if (AfficherUniquementMatieresDeClasse && (!std::binary_search(matieres.begin(), matieres.end(), m1) ||
                                                   !std::binary_search(matieres.begin(), matieres.end(), m2)))
            return 0;
        const uint32_t p1 = XiPositionDeArticle(m, m1, fcc::IndexMatiereLibelle);
        const uint32_t p2 = XiPositionDeArticle(m, m2, fcc::IndexMatiereLibelle);
        // A subject not found in the index has no label to sort or show, so its constraint is not
        // listed.
        if (p1 == 0 || p2 == 0)
            return 0;
        // The smaller position is put first, so that (A, B) and (B, A) share one row. With the
        // first subject at position 12 and the second at 4, the pair is (4, 12) and the record
        // goes to Listes[1]; the other way round it goes to Listes[0]. The same subject twice goes
        // to Listes[0].
        const uint32_t premiere = std::min(p1, p2), seconde = std::max(p1, p2);
        auto paire = std::find_if(FPaires.begin(), FPaires.end(),
                                  [&](const TPaireContraintes& p) { return p.Premiere == premiere && p.Seconde == seconde; });
        if (paire == FPaires.end()) {
            TPaireContraintes nouvelle;
            nouvelle.Premiere = premiere;
            nouvelle.Seconde = seconde;
            FPaires.push_back(std::move(nouvelle));
            // Adding to the vector may move its elements, so the iterator is taken again.
            paire = FPaires.end() - 1;
        }
        auto& liste = paire->Listes[p1 <= p2 ? 0 : 1][type];
        // Record numbers are kept ascending within each list, whatever the order in which the
        // classes are walked.
        liste.insert(std::upper_bound(liste.begin(), liste.end(), contrainte), contrainte);
        return 0;
    });
}

// Returns 0 when no record is found, 1 when some of the displayed classes have one, 2 when all do.
// Direction 2 reads the records whose first subject is the pair's second; other values read the
// first list. Passing Aucune as the kind means all kinds together. With three classes, two of
// which hold maximums of 2 and 3, the state is 1 and the maximum -1.
int32_t TFicheAffContrainteClasse::EtatPaire(const TPaireContraintes& paire, uint8_t type, int32_t direction,
                                             int32_t* maximum) const
{
    std::set<uint32_t> classes;
    // The common maximum stays 0 when there is no record, and becomes -1 as soon as two records
    // differ; a later record does not bring it back.
    int32_t commun = 0;
    bool premier = true;
    const int32_t d = direction == 2 ? 1 : 0;
    for (uint8_t t = 0; t < TypeContrainteMatiere::Aucune; ++t) {
        if (type != TypeContrainteMatiere::Aucune && t != type)
            continue;
        for (uint32_t n : paire.Listes[size_t(d)][t]) {
            classes.insert(ClasseDeContrainteMatiere(n));
            const int32_t v = int32_t(MaxHeuresContrainteMatiere(n));
            if (premier)
                commun = v;
            else if (commun != v)
                commun = -1;
            premier = false;
        }
    }
    if (maximum != nullptr)
        *maximum = commun;
    if (classes.empty())
        return 0;
    for (uint32_t classe : FClasses)
        if (classes.count(classe) == 0)
            return 1;
    return 2;
}

// The leading part of the key is the state or the maximum, and the positions settle equal cases.
// For positions 4 and 12 in state 2, the key is 2 * 1000000 + 4 * 1000 + 12 = 2004012; sorted on
// the first column it is 4012, on the second 12004.
int64_t TFicheAffContrainteClasse::CleDeTriPaire(const TPaireContraintes& paire, int32_t colonne) const
{
    const int64_t s1 = paire.Premiere, s2 = paire.Seconde;
    switch (colonne) {
    case 2:
        return s2 * 1000 + s1;
    case 3:
    case 4:
    case 5:
        return EtatPaire(paire, uint8_t(colonne - 3), 1) * 1000000LL + s1 * 1000 + s2;
    case 6:
        // Both directions count, so the leading part runs from 0 to 4. A pair of one subject has
        // nothing in the second direction.
        return (EtatPaire(paire, 3, 1) + EtatPaire(paire, 3, 2)) * 1000000LL + s1 * 1000 + s2;
    case 7:
    case 8: {
        int32_t v = 0;
        EtatPaire(paire, uint8_t(colonne - 3), 1, &v);
        // Differing maximums come back as -1, which would sort first. One more than the places of
        // a day puts them after the values offered for entry, which stop one short of a day.
        const int64_t cle = v < 0 ? InfosBase().NombrePlacesParJour + 1 : v;
        return cle * 1000000LL + s1 * 1000 + s2;
    }
    default:
        return s1 * 1000 + s2;
    }
}

void TFicheAffContrainteClasse::CalculerClesDeTriPaires()
{
    // A missing or unreadable column name gives 0, brought up to 1: the sort then follows the
    // first subject.
    const int32_t colonne = std::max(1, std::atoi(FListe->ColonneDeTri(1).c_str()));
    for (TPaireContraintes& p : FPaires)
        p.Cle = CleDeTriPaire(p, colonne);
    std::stable_sort(FPaires.begin(), FPaires.end(), [](const TPaireContraintes& a, const TPaireContraintes& b) {
        return a.Cle != b.Cle ? a.Cle < b.Cle : (a.Premiere != b.Premiere ? a.Premiere < b.Premiere : a.Seconde < b.Seconde);
    });
}

void TFicheAffContrainteClasse::Trier()
{
    // The selection is kept by subjects because the sort moves the pairs to other rows.
    const auto selection = PairesSelectionnees();
    CalculerClesDeTriPaires();
    Reselectionner(selection);
    FListe->Liste()->viewport()->update();
}

// The subjects may come in either order. The result counts from 0, and is -1 when the pair is not
// displayed, as happens when the box filters it out.
int32_t TFicheAffContrainteClasse::LigneDePaire(uint32_t matiere1, uint32_t matiere2) const
{
    void* m = cadre::Handle(TableMatiere);
    if (m == nullptr)
        return -1;
    const uint32_t p1 = XiPositionDeArticle(m, matiere1, fcc::IndexMatiereLibelle);
    const uint32_t p2 = XiPositionDeArticle(m, matiere2, fcc::IndexMatiereLibelle);
    for (size_t i = 0; i < FPaires.size(); ++i)
        if (FPaires[i].Premiere == std::min(p1, p2) && FPaires[i].Seconde == std::max(p1, p2))
            return int32_t(i);
    return -1;
}

// ---- Selection

std::vector<int32_t> TFicheAffContrainteClasse::LignesSelectionnees() const
{
    // The list counts both its selected entries and its rows from 1, while the result counts rows
    // from 0. Numbers beyond the pairs are dropped, and the rows come back in the order of the
    // display, not of selection.
    std::vector<int32_t> lignes;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i) {
        const uint32_t n = FListe->LigneSelectionnee(i);
        if (n >= 1 && n <= FPaires.size())
            lignes.push_back(int32_t(n - 1));
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

std::vector<std::pair<uint32_t, uint32_t>> TFicheAffContrainteClasse::PairesSelectionnees() const
{
    // Unlike LignesSelectionnees this keeps the order of selection, which Reselectionner replays;
    // SupprimerLigneCourante depends on which row was selected first.
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i) {
        const uint32_t n = FListe->LigneSelectionnee(i);
        if (n >= 1 && n <= FPaires.size())
            paires.emplace_back(MatiereDePosition(FPaires[n - 1].Premiere), MatiereDePosition(FPaires[n - 1].Seconde));
    }
    return paires;
}

void TFicheAffContrainteClasse::Reselectionner(const std::vector<std::pair<uint32_t, uint32_t>>& paires)
{
    FListe->ViderSelection();
    for (const auto& [a, b] : paires)
        if (const int32_t ligne = LigneDePaire(a, b); ligne >= 0)
            FListe->SelectionnerLigne(uint32_t(ligne + 1));
}

// ---- Edits

void TFicheAffContrainteClasse::Reevaluer()
{
    // The hook may not be set, in which case the records are changed without this update.
    if (const auto& maj = CrochetsDuPlacement().MajAssouplissementRessources; maj && !FClasses.empty())
        maj(GenreRessource::Classe, FClasses, TypeDomaineHebdomadaire::Toutes());
}

// A click on a complete state removes the constraint. A click on an empty or partial one gives it
// to all the displayed classes, so a grey cross becomes red before it can be removed.
void TFicheAffContrainteClasse::BasculerType(int32_t ligne, uint8_t type, int32_t direction)
{
    if (FConsultation || ligne < 0 || size_t(ligne) >= FPaires.size() || type > TypeContrainteMatiere::SuccessionInterdite)
        return;
    const TPaireContraintes& paire = FPaires[size_t(ligne)];
    // A single subject has one direction; its records are all in the first list.
    if (paire.UneMatiere())
        direction = 1;
    if (EtatPaire(paire, type, direction) == 2) {
        fcc::SupprimerListe(paire.Listes[direction == 2 ? 1 : 0][type]);
    } else {
        uint32_t m1 = MatiereDePosition(paire.Premiere), m2 = MatiereDePosition(paire.Seconde);
        if (direction == 2)
            std::swap(m1, m2);
        for (uint32_t classe : FClasses)
            DefinirContrainteMatieresClasse(classe, m1, m2, false, true, 0, type);
    }
    Reevaluer();
    Actualiser(0);
}

void TFicheAffContrainteClasse::AppliquerMaximum(int32_t ligne, uint8_t type, int32_t valeur)
{
    // A negative value means that no duration was chosen and changes nothing, whereas 0 goes on
    // and removes the maximum.
    if (FConsultation || valeur < 0 || ligne < 0 || size_t(ligne) >= FPaires.size() ||
        (type != TypeContrainteMatiere::MaxHeuresDemiJour && type != TypeContrainteMatiere::MaxHeuresJour))
        return;
    AppliquerSurPaire(FPaires[size_t(ligne)], type, valeur);
    Reevaluer();
    Actualiser(0);
}

// Neither re-evaluates nor refills, so that a change to a whole column does both once at the end.
// A value of 0 removes the kind; for kinds without a maximum, a positive value just means that it
// is set.
void TFicheAffContrainteClasse::AppliquerSurPaire(const TPaireContraintes& paire, uint8_t type, int32_t valeur)
{
    // On two subjects a forbidden succession is set or removed in both orders here, while a click
    // in a cell handles one order at a time.
    const bool succession = type == TypeContrainteMatiere::SuccessionInterdite && !paire.UneMatiere();
    if (valeur == 0) {
        fcc::SupprimerListe(paire.Listes[0][type]);
        if (succession)
            fcc::SupprimerListe(paire.Listes[1][type]);
        return;
    }
    const uint32_t m1 = MatiereDePosition(paire.Premiere), m2 = MatiereDePosition(paire.Seconde);
    for (uint32_t classe : FClasses) {
        if (type <= TypeContrainteMatiere::SuccessionInterdite) {
            DefinirContrainteMatieresClasse(classe, m1, m2, false, true, 0, type);
            if (succession)
                DefinirContrainteMatieresClasse(classe, m2, m1, false, true, 0, type);
        } else if (ChercherContrainteMatiere(classe, m1, m2, type)) {
            // Acts on the record the search has just made current, so no other access to the
            // constraints may come between the two calls.
            ModifierMaxHeuresContrainteMatiereCourante(uint32_t(valeur));
        } else {
            DefinirContrainteMatieresClasse(classe, m1, m2, false, true, uint32_t(valeur), type);
        }
    }
}

bool TFicheAffContrainteClasse::CreerPaire(uint32_t matiere1, uint32_t matiere2)
{
    if (FConsultation)
        return false;
    bool cree = false;
    // The call stands before the || so that it is made for each class; the other way round, the
    // first success would skip the classes that follow.
    for (uint32_t classe : FClasses)
        cree = DefinirContrainteMatieresClasse(classe, matiere1, matiere2, false, true, 0,
                                               TypeContrainteMatiere::MemeJournee) ||
               cree;
    if (!cree)
        return false;
    Reevaluer();
    // The new pair has a row only after the refill, and the selection that the refill restores is
    // then replaced by it.
    Actualiser(0);
    FListe->ViderSelection();
    if (const int32_t ligne = LigneDePaire(matiere1, matiere2); ligne >= 0)
        FListe->SelectionnerLigne(uint32_t(ligne + 1));
    return true;
}

// Answers false when there is no row to consider, so that SaisieColonne then starts from assigning
// and not from removing.
bool TFicheAffContrainteClasse::TousEtatsComplets(uint8_t type, bool selectionSeule) const
{
    std::vector<int32_t> lignes;
    if (selectionSeule)
        lignes = LignesSelectionnees();
    else
        for (size_t i = 0; i < FPaires.size(); ++i)
            lignes.push_back(int32_t(i));
    if (lignes.empty())
        return false;
    for (int32_t ligne : lignes) {
        const TPaireContraintes& p = FPaires[size_t(ligne)];
        if (EtatPaire(p, type, 1) != 2)
            return false;
        // Two subjects are complete for succession when both orders are held by all the classes,
        // which matches what AppliquerSurPaire sets.
        if (type == TypeContrainteMatiere::SuccessionInterdite && !p.UneMatiere() && EtatPaire(p, type, 2) != 2)
            return false;
    }
    return true;
}

void TFicheAffContrainteClasse::AppliquerSurColonne(uint8_t type, int32_t valeur, bool selectionSeule)
{
    if (FConsultation || type > TypeContrainteMatiere::MaxHeuresJour || valeur < 0)
        return;
    std::vector<int32_t> lignes;
    if (selectionSeule)
        lignes = LignesSelectionnees();
    else
        for (size_t i = 0; i < FPaires.size(); ++i)
            lignes.push_back(int32_t(i));
    // The rows are taken first: the edits change the records the lists name, not the list of rows.
    const std::vector<TPaireContraintes> paires = FPaires;
    // Uses the copy, and the refill comes after the loop: refilling inside it could reorder the
    // pairs and make the remaining row numbers point elsewhere.
    for (int32_t ligne : lignes)
        AppliquerSurPaire(paires[size_t(ligne)], type, valeur);
    Reevaluer();
    Actualiser(0);
}

void TFicheAffContrainteClasse::SupprimerLigneCourante()
{
    const std::vector<int32_t> lignes = LignesSelectionnees();
    if (FConsultation || lignes.empty())
        return;
    // The first selected row in the list's order of selection.
    const int32_t ligne = int32_t(FListe->LigneSelectionnee(1)) - 1;
    if (ligne < 0 || size_t(ligne) >= FPaires.size())
        return;
    if (AfficherMessage(true, TraduireCle("FicAffContrainteClasseSupprimerContrainte"), std::string(), true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, fcc::GenreMessageConfirmation) != ResultatMessage::Oui)
        return;
    // The pair is copied, then both directions and all kinds are emptied, including records filed
    // under Aucune that no column shows.
    const TPaireContraintes paire = FPaires[size_t(ligne)];
    for (const auto& direction : paire.Listes)
        for (const auto& liste : direction)
            fcc::SupprimerListe(liste);
    Reevaluer();
    Actualiser(0);
}

void TFicheAffContrainteClasse::CBAfficherUniquementClick()
{
    AfficherUniquementMatieresDeClasse = FCBAfficherUniquement->Checked();
    Actualiser(0);
}

// With rows selected the change bears on them, otherwise on the whole column. The maximums ask for
// a duration; the other kinds go through the quick entry form.
void TFicheAffContrainteClasse::SaisieColonne(uint8_t type)
{
    if (FConsultation)
        return;
    const bool selection = FListe->NombreLignesSelectionnees() > 0;
    if (type >= TypeContrainteMatiere::MaxHeuresDemiJour) {
        const QString titre = TexteTraduit("FicAffContrainteClasseMaximumHoraire") + QStringLiteral(" : ") +
                              TexteTraduit(type == TypeContrainteMatiere::MaxHeuresDemiJour ? "FicAffContrainteClasseDemiJ"
                                                                                           : "FicAffContrainteClasseJ");
        const QRect ancrage(FListe->mapToGlobal(QPoint(0, 0)), QSize(FListe->width(), 0));
        const int32_t v = TSaisie::ChoisirDuree(titre, 1, false, nullptr, TraduireCle("WinConstAucun"), ancrage, -1, 0,
                                                std::max(1, InfosBase().NombrePlacesParJour - 1));
        // A negative answer leaves the column as it is; 0 goes on and removes the maximums.
        if (v >= 0)
            AppliquerSurColonne(type, v, selection);
        return;
    }
    // The kind is assigned unless every considered row holds it already.
    bool selectionSeule = selection;
    bool affecter = !TousEtatsComplets(type, selectionSeule);
    if (SaisieRapideContraintesClasse(type, affecter, selectionSeule, selection))
        AppliquerSurColonne(type, affecter ? 1 : 0, selectionSeule);
}

// The column and the row are those of the list, title rows included; y is in the viewport and
// serves to tell the two halves of the succession column apart.
void TFicheAffContrainteClasse::CliquerCellule(int32_t colonne, int32_t ligne, int32_t y)
{
    if (FConsultation)
        return;
    TVokStringList* l = FListe->Liste();
    const int32_t numero = NumeroColonne(colonne);
    // Edits imply four fixed rows here, so this is row 2, the pen row: a click there opens the
    // entry for the whole column.
    if (ligne == l->FixedRows() - 2) {
        if (numero >= 3 && numero <= 8)
            SaisieColonne(uint8_t(numero - 3));
        return;
    }
    // Checked again because the call is queued: the pairs may have been refilled since the press.
    const int32_t r = ligne - l->FixedRows();
    if (r < 0 || size_t(r) >= FPaires.size())
        return;
    if (numero >= 3 && numero <= 5) {
        BasculerType(r, uint8_t(numero - 3), 1);
    } else if (numero == 6) {
        const QRect cellule = l->RectangleCellule(colonne, ligne);
        // Uses the same middle as the drawing. In a cell from 0 to 27 the centre is 13, so a click
        // at 14 or below bears on the second direction.
        const bool basse = !FPaires[size_t(r)].UneMatiere() && y > cellule.center().y();
        BasculerType(r, TypeContrainteMatiere::SuccessionInterdite, basse ? 2 : 1);
    } else if (numero == 7 || numero == 8) {
        const uint8_t type = uint8_t(numero - 3);
        int32_t commun = 0;
        // The common maximum is the starting value of the choice; when the classes differ it is
        // -1, brought up to 0.
        EtatPaire(FPaires[size_t(r)], type, 1, &commun);
        const QString titre = TexteTraduit("FicAffContrainteClasseMaximumHoraire") + QStringLiteral(" : ") +
                              TexteTraduit(numero == 7 ? "FicAffContrainteClasseDemiJ" : "FicAffContrainteClasseJ");
        const QRect cellule = l->RectangleCellule(colonne, ligne);
        const QRect ancrage(l->viewport()->mapToGlobal(cellule.bottomLeft()), QSize(cellule.width(), 0));
        const int32_t v = TSaisie::ChoisirDuree(titre, 1, false, nullptr, TraduireCle("WinConstAucune"), ancrage, -1,
                                                std::max(0, commun), std::max(1, InfosBase().NombrePlacesParJour - 1));
        AppliquerMaximum(r, type, v);
    }
}

bool TFicheAffContrainteClasse::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FListe->Liste()->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* souris = static_cast<QMouseEvent*>(e);
        if (souris->button() == Qt::LeftButton) {
            const QPoint p = souris->position().toPoint();
            const TListCoord cellule = FListe->Liste()->CelluleAuPoint(p.x(), p.y());
            // After the list's own press, so that the row is selected first.
            const int32_t x = cellule.X, y = cellule.Y, py = p.y();
            QMetaObject::invokeMethod(this, [this, x, y, py] { CliquerCellule(x, y, py); }, Qt::QueuedConnection);
        }
    }
    return TFormAffichageVOK::eventFilter(objet, e);
}

// ---- Drawing

int32_t TFicheAffContrainteClasse::NumeroColonne(int32_t colonne) const
{
    // Gives the column's own number whatever its place on the screen. The list numbers its columns
    // from 0 here but its visible names from 1; an empty name gives 0, which no cell matches.
    return std::atoi(FListe->Liste()->NomColonneVisible(colonne + 1).c_str());
}

// The row counts from 0 among the pairs and the column is the one given by NumeroColonne. The
// half, 0 for the upper and 1 for the lower, matters for the two subject columns of a pair of
// different subjects.
std::string TFicheAffContrainteClasse::TexteCellule(int32_t ligne, int32_t colonne, int32_t moitie) const
{
    if (ligne < 0 || size_t(ligne) >= FPaires.size())
        return {};
    const TPaireContraintes& p = FPaires[size_t(ligne)];
    if (colonne == 1 || colonne == 2) {
        // The upper line reads first then second subject, the lower one second then first. Each
        // line thus names the order to which the cross at the same height in the succession column
        // applies.
        const bool premiere = p.UneMatiere() || ((colonne == 1) == (moitie == 0));
        return fcc::LibelleMatiere(MatiereDePosition(premiere ? p.Premiere : p.Seconde));
    }
    if (colonne == 7 || colonne == 8) {
        int32_t v = 0;
        EtatPaire(p, uint8_t(colonne - 3), 1, &v);
        // The classes hold different maximums, so no single duration can be written.
        if (v < 0)
            return "xhxx";
        if (v == 0)
            return "-";
        // Maximums are stored as a number of places, so 3 places give three times the length of
        // one place.
        return TOutilDuree::DureeEnChaine(TypeDuree{v * InfosBase().DureePlace});
    }
    return {};
}

void TFicheAffContrainteClasse::DessinerTitre(int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* canvas = FListe->Liste()->Canvas();
    if (canvas == nullptr)
        return;
    const int32_t numero = NumeroColonne(colonne);
    // Each way out below restores the canvas, otherwise the bold font and the clipping would carry
    // over to the next cells.
    canvas->save();
    QFont police = canvas->font();
    police.setBold(true);
    canvas->setFont(police);
    QString texte;
    const uint16_t format = DT_CENTER | DT_VCENTER | DT_WORDBREAK;
    if (ligne <= 1) {
        // A title spanning several columns or both title rows is written over the whole span, each cell
        // drawing its part.
        const fcc::TGroupeTitre groupe = fcc::GroupeDeColonne(numero);
        canvas->fillRect(rect, canvas->brush());
        QString titre;
        QRect zone = rect;
        TVokStringList* l = FListe->Liste();
        // A title over two rows is also written from the second row, where the clipping leaves its
        // lower part visible.
        if (ligne == 0 || groupe.Lignes == 2) {
            titre = TexteTraduit(groupe.Cle);
            // Columns are found by name and then by visible place, since the place on the screen
            // may differ from the number.
            const int32_t c1 = l->PositionVisible(l->IndiceColonne(std::to_string(groupe.Premiere))) - 1;
            const int32_t c2 = l->PositionVisible(l->IndiceColonne(std::to_string(groupe.Derniere))) - 1;
            const QRect ici = l->RectangleCellule(colonne, ligne);
            const QRect r1 = l->RectangleCellule(c1, 0), r2 = l->RectangleCellule(c2, groupe.Lignes - 1);
            // The span is measured in the list's coordinates, then moved by the offset between
            // this cell there and the rectangle being drawn. If one of the cells has no rectangle,
            // the title is written in this cell alone.
            if (!ici.isEmpty() && !r1.isEmpty() && !r2.isEmpty())
                zone = QRect(r1.topLeft(), r2.bottomRight()).translated(rect.topLeft() - ici.topLeft());
        } else {
            switch (numero) {
            case 3: case 7: titre = TexteTraduit("FicAffContrainteClasseDemiJ"); break;
            case 4: case 8: titre = TexteTraduit("FicAffContrainteClasseJ"); break;
            case 5: titre = TexteTraduit("FicAffContrainteClasse2J"); break;
            default: break;
            }
        }
        // Each cell writes the full title over the whole span; the clipping keeps the part that
        // belongs to it and protects its neighbours.
        canvas->setClipRect(rect);
        canvas->setPen(Qt::black);
        EcrireTexteCellule(*canvas, zone, 2, 1, titre, format);
        canvas->restore();
        return;
    } else if (ligne == 2 && numero >= 3) {
        // The pen marks the columns that can be filled in one go, from 3 on, the same that
        // CliquerCellule accepts in this row.
        canvas->fillRect(rect, canvas->brush());
        const QImage& crayon = fcc::Crayon();
        if (!crayon.isNull())
            canvas->drawImage(rect.center() - crayon.rect().center(), crayon);
        canvas->restore();
        return;
    } else if (ligne == 3 && numero == 1) {
        canvas->fillRect(rect, Qt::white);
        canvas->setPen(QColor(0, 0, 0x80));
        texte = TexteTraduit("FicAffContrainteClasseNouveau");
        EcrireTexteCellule(*canvas, rect, 3, 2, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        canvas->restore();
        return;
    }
    canvas->setPen(Qt::black);
    DessinerTexteCellule(*canvas, rect, 2, 1, texte, format);
    canvas->restore();
}

void TFicheAffContrainteClasse::DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect)
{
    TVokStringList* l = FListe->Liste();
    QPainter* canvas = l->Canvas();
    // Rows count from 0 among the pairs. The check also covers the time when the list still has
    // rows but the pairs have been cleared.
    const int32_t r = ligne - l->FixedRows();
    if (canvas == nullptr || r < 0 || size_t(r) >= FPaires.size())
        return;
    const TPaireContraintes& p = FPaires[size_t(r)];
    const int32_t numero = NumeroColonne(colonne);
    const bool selectionnee = l->LigneEstSelectionnee(uint32_t(r + 1));
    canvas->save();
    canvas->fillRect(rect, canvas->brush());
    if (numero == 1 || numero == 2) {
        // Grey names tell that some of the displayed classes have no constraint in the first
        // direction for this pair. A selected row keeps the colour it was given.
        if (!selectionnee && EtatPaire(p, TypeContrainteMatiere::Aucune, 1) == 1)
            canvas->setPen(QColor(0x80, 0x80, 0x80));
        if (p.UneMatiere()) {
            EcrireTexteCellule(*canvas, rect, 3, 0, QString::fromStdString(TexteCellule(r, numero)),
                               DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        } else {
            // The halves meet without overlapping: a cell from 0 to 27 is cut into 0 to 13 and 14
            // to 27.
            QRect haut = rect, bas = rect;
            haut.setBottom(rect.center().y());
            bas.setTop(rect.center().y() + 1);
            EcrireTexteCellule(*canvas, haut, 3, 0, QString::fromStdString(TexteCellule(r, numero, 0)),
                               DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            EcrireTexteCellule(*canvas, bas, 3, 0, QString::fromStdString(TexteCellule(r, numero, 1)),
                               DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    } else if (numero >= 3 && numero <= 5) {
        fcc::DessinerCroix(*canvas, rect, EtatPaire(p, uint8_t(numero - 3), 1));
    } else if (numero == 6) {
        if (p.UneMatiere()) {
            fcc::DessinerCroix(*canvas, rect, EtatPaire(p, TypeContrainteMatiere::SuccessionInterdite, 1));
        } else {
            QRect haut = rect, bas = rect;
            haut.setBottom(rect.center().y());
            bas.setTop(rect.center().y() + 1);
            canvas->setPen(QColor(0x80, 0x80, 0x80));
            canvas->drawLine(rect.left(), rect.center().y(), rect.right(), rect.center().y());
            // The upper half shows the succession from the first subject to the second, the lower
            // half the reverse, in step with the names on the left.
            fcc::DessinerCroix(*canvas, haut, EtatPaire(p, TypeContrainteMatiere::SuccessionInterdite, 1));
            fcc::DessinerCroix(*canvas, bas, EtatPaire(p, TypeContrainteMatiere::SuccessionInterdite, 2));
        }
    } else if (numero == 7 || numero == 8) {
        // A grey duration is a maximum that some of the classes lack, even when those that have
        // one agree on its value.
        if (!selectionnee && EtatPaire(p, uint8_t(numero - 3), 1) == 1)
            canvas->setPen(QColor(0x80, 0x80, 0x80));
        EcrireTexteCellule(*canvas, rect, 3, 0, QString::fromStdString(TexteCellule(r, numero)),
                           DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    canvas->restore();
}

// ---- Layout

void TFicheAffContrainteClasse::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    Disposer();
}

// Places everything by hand, from the title down. It must run again after a resize and after a
// change of caption or column widths.
void TFicheAffContrainteClasse::Disposer()
{
    // The panel may be hosted by another widget, which then decides its size; here its dimensions
    // are just read.
    if (FPanel->parentWidget() == this)
        FPanel->setGeometry(rect());
    const int32_t largeur = FPanel->width(), hauteur = FPanel->height();
    FTitre->setGeometry(0, 0, largeur, 24);
    FCBAfficherUniquement->adjustSize();
    // The check box follows the title's text, so the caption must be set before this is measured.
    const int32_t texte = FTitre->fontMetrics().horizontalAdvance(FTitre->Caption()) + 10;
    FCBAfficherUniquement->move(texte + 5, (FTitre->height() - FCBAfficherUniquement->height()) / 2);
    const int32_t haut = FTitre->height() + fcc::Marge;
    const int32_t liste = std::min(FListe->LargeurNecessaire(), largeur);
    // A height less than the title and its margin gives 0 and not a negative size.
    FPanelFenetre->setGeometry(0, haut, largeur, std::max(0, hauteur - haut));
    // The list is centred when there is room: 640 pixels needed in 840 start at 100. When space is
    // short it takes the whole width from 0.
    FListe->setGeometry(std::max(0, (largeur - liste) / 2), 0, liste, FPanelFenetre->height());
    // Both panels take the same area, as Actualiser shows one and hides the other.
    FPanelMessage->setGeometry(0, haut, largeur, std::max(0, hauteur - haut));
    if (auto* label = FPanelMessage->findChild<QLabel*>())
        label->setGeometry(FPanelMessage->rect());
}
