/*
 * Fills, draws and edits the lists of the parameters window, one service for each kind of record.
 * Remplir asks the service for its record numbers in display order and keeps them in FLignes;
 * drawing and entry then go from a grid row to a record through LigneDonnees and Enregistrement.
 * An accepted change marks the base modified and calls Remplir(2), which rebuilds the rows. Many
 * table functions act on the current record, so a lookup has to come just before them. One flag,
 * shared by the lists, tells whether an entry is going on down the rows.
 */
#include "settings/ui/ServicesListesParametres.h"

#include "absences/WinMotifAbsence.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/dialogs/QxbsColorCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "forecast/tables/WinModalite.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/LibellesCours.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/records/Disciplines.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Familles.h"
#include "lists/WinAffFamille.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "model/records/Niveaux.h"
#include "forecast/tables/WinPonderation.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/TablesSites.h"
#include "settings/Trajets.h"
#include "settings/ui/FicSaisiePonderation.h"
#include "settings/ui/GroupesParametres.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <map>
#include <utility>

namespace services_listes_parametres {

// Shared by all the lists. An accepted or unchanged entry sets it, an abandoned or refused one
// clears it; while it is set, a protected row is passed over instead of stopping the entry with a
// message.
bool Enchainee = false;

// Takes text already translated, whereas the overload below takes a dictionary key, so the
// argument's type decides whether a lookup is made. cleTitre is read at once and must not be null.
void Avertir(const std::string& texte, const char* cleTitre = "")
{
    AfficherMessage(true, texte, *cleTitre != '\0' ? TraduireCle(cleTitre) : std::string(), true, 0,
                    BoutonsMessage::OK, 0);
}
void Avertir(const char* cle, const char* cleTitre = "") { Avertir(TraduireCle(cle), cleTitre); }

// The painter is shared with the cells drawn next, so the bold font is undone by restore.
void DessinerTitreGras(QPainter& canvas, const QRect& rect, const QString& texte)
{
    canvas.save();
    QFont police = canvas.font();
    police.setBold(true);
    canvas.setFont(police);
    DessinerTexteCellule(canvas, rect, 3, 2, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.restore();
}

// Each image is loaded at its first use. Whatever the load gives is kept, a null image included,
// so a failed load is not tried again at every painting and callers test isNull. The reference
// stays valid because a std::map does not move its elements.
const QImage& Image(const char* nom)
{
    static std::map<std::string, QImage> images;
    auto it = images.find(nom);
    if (it == images.end())
        it = images.emplace(nom, ChargerImageRessource(TClasseGraphique::Png, nom)).first;
    return it->second;
}

// The DEP category of a column "5", "6", "7"; 0 for another.
uint8_t StatutDEPDeColonne(const std::string& colonne)
{
    // Subtracting '4' turns "5", "6" and "7" into 1, 2 and 3, which leaves 0 free to mean that the
    // column is not a DEP one.
    return colonne.size() == 1 && colonne[0] >= '5' && colonne[0] <= '7' ? uint8_t(colonne[0] - '4') : 0;
}

} // namespace services_listes_parametres
namespace slp = services_listes_parametres;

bool EditionListesEnchainee() { return slp::Enchainee; }
void FixerEditionListesEnchainee(bool enchainee) { slp::Enchainee = enchainee; }
void ReinitialiserEditionListes() { slp::Enchainee = false; }

// ---- The common part -----------------------------------------------------------------------------------

void TServiceListeParametres::Remplir(int32_t mode)
{
    // Until DeclarerColonnes has given the list its columns, the list is set to no rows and the
    // tables are not read.
    FLignes = FListe.NombreColonnes() > 0 ? Enregistrements() : std::vector<uint32_t>{};
    FListe.InitialiserLignes(int32_t(FLignes.size()), mode, 0);
    // Comes after the new rows are in place because a service's Selectionner reads records through
    // them. SurRemplissage is called last and so finds the rows and the selection settled.
    Selectionner();
    FListe.Liste()->viewport()->update();
    if (SurRemplissage)
        SurRemplissage();
}

// The services that do not override this, such as the weightings and the sites, have no search by
// text: data rows start at 1, so -1 is none of them.
int32_t TServiceListeParametres::Parseur(const std::string&) const { return -1; }

// Rows count from 1. Row 0, which LigneDonnees gives for a heading, and a row past the end both
// give record 0, the value callers take as no record.
uint32_t TServiceListeParametres::Enregistrement(uint32_t ligne) const
{
    return ligne >= 1 && ligne <= FLignes.size() ? FLignes[ligne - 1] : 0;
}

// The rows are sorted so that the records come in display order, whatever the order they were
// selected in; callers that want a single record take the first, the topmost row. A row without a
// record is dropped.
std::vector<uint32_t> TServiceListeParametres::EnregistrementsSelectionnes() const
{
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= FListe.NombreLignesSelectionnees(); ++i)
        lignes.push_back(FListe.LigneSelectionnee(i));
    std::sort(lignes.begin(), lignes.end());
    std::vector<uint32_t> enregistrements;
    for (uint32_t l : lignes)
        if (const uint32_t e = Enregistrement(l))
            enregistrements.push_back(e);
    return enregistrements;
}

// With two fixed rows, grid row 2 is data row 1 and grid rows 0 and 1 give 0.
uint32_t TServiceListeParametres::LigneDonnees(int32_t ligneGrille) const
{
    const int32_t fixes = FListe.Liste()->FixedRows();
    return ligneGrille >= fixes ? uint32_t(ligneGrille - fixes + 1) : 0;
}

// The record that cadre::SansLibelle names, when there is one, is taken out, so it can be neither
// shown nor edited in a list.
std::vector<uint32_t> TServiceListeParametres::EnregistrementsDansIndex(const cadre::Table& table, int32_t index)
{
    std::vector<uint32_t> numeros = cadre::NumerosDansIndex(table, index);
    if (const uint32_t aucun = cadre::SansLibelle(table))
        std::erase(numeros, aucun);
    return numeros;
}

// Common entry of a text column, for a new record or an existing one. continuer starts false, so a
// plain return stops the entry; it is set true when the text was accepted, left unchanged, or the
// cell is to be passed over. finale is changed here only to force a move down past a protected
// row.
void TServiceListeParametres::SaisirNom(const TSaisieNom& nom, int32_t colonneGrille, int32_t ligneGrille,
                                        TypeToucheDeValidation& finale, bool& continuer)
{
    continuer = false;
    const bool creation = FListe.Liste()->ModeEdition() == ModeEditionListe::Creation;
    // A column that can only modify, such as a discipline's label, is passed over in the creation
    // row: the record does not exist until another column has made it.
    if (creation && nom.ModificationSeule) {
        continuer = true;
        return;
    }
    const uint32_t numero = creation ? 0 : Enregistrement(LigneDonnees(ligneGrille));
    if (!creation) {
        // The lookup does more than check: it makes the record current, and nom.Protege, which
        // takes no argument, reads the current record.
        if (numero == 0 || !ChercherNom(nom, numero))
            return;
        if (nom.Protege()) {
            // Going on down the list passes over the protected rows.
            if (EditionListesEnchainee()) {
                // Answering as if the down arrow had ended the cell sends the entry to the next
                // row.
                finale = TypeToucheDeValidation::tvFlecheBas;
                continuer = true;
                return;
            }
            // Without a message key the protected row refuses in silence.
            if (*nom.CleProtege == '\0')
                return;
            QApplication::beep();
            slp::Avertir(nom.CleProtege, nom.CleTitreProtege);
            return;
        }
    }
    std::string texte = creation ? std::string() : nom.Texte(numero);
    const std::string avant = texte;
    // An abandoned entry and an empty text where one is required end the same way: nothing is
    // written, no message is shown and the run down the list stops.
    if (!SaisirTexteDansListe(FListe.Liste(), TypeDonnee::Texte, colonneGrille, ligneGrille, nom.Longueur, true,
                              nom.Obligatoire, nullptr, finale, texte)
        || (nom.Obligatoire && texte.empty())) {
        FixerEditionListesEnchainee(false);
        return;
    }
    // An unchanged text is not written, so the base is not marked modified, yet the entry goes on
    // as after a change.
    if (!creation && texte == avant) {
        continuer = true;
        FixerEditionListesEnchainee(true);
        return;
    }
    // The record is looked up again because the current one may have moved during the typing:
    // painting a cell can itself look up another record to tell whether it is protected. A missing
    // creation function counts as a refusal.
    const bool fait = creation ? nom.Creer && nom.Creer(texte) : ChercherNom(nom, numero) && nom.Renommer(texte);
    if (!fait) {
        QApplication::beep();
        slp::Avertir(nom.CleRefus);
        FixerEditionListesEnchainee(false);
        return;
    }
    MarquerBaseModifiee();
    // The rows are rebuilt because the new or renamed record may now stand elsewhere in the order;
    // row numbers taken before this call no longer hold.
    Remplir(2);
    continuer = true;
    FixerEditionListesEnchainee(true);
}

// A description without its own Chercher must give a table, since the pointer is dereferenced. The
// alternations give no table and supply Chercher instead.
bool TServiceListeParametres::ChercherNom(const TSaisieNom& nom, uint32_t numero) const
{
    return nom.Chercher ? nom.Chercher(numero) : cadre::Chercher(*nom.Table, numero);
}

// On a selected cell neither the protected background nor the red is applied, so the colours the
// list set for its selection stay. The brush and pen are restored for the next cell.
void TServiceListeParametres::DessinerNom(QRect& rect, uint8_t etat, const std::string& texte, bool protege,
                                          bool rouge, bool droite)
{
    QPainter* canvas = FListe.Liste()->Canvas();
    if (canvas == nullptr)
        return;
    // The protected rows keep the list's background unless in consultation.
    canvas->save();
    if (protege && !ModeConsultation() && (etat & gdSelected) == 0)
        canvas->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(FListe.Liste())));
    if (rouge && (etat & gdSelected) == 0)
        canvas->setPen(Qt::red);
    DessinerTexteCellule(*canvas, rect, 3, 2, QString::fromStdString(texte),
                         (droite ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE);
    canvas->restore();
}

// Declares a text column whose callbacks live as long as the column. The entry description is
// copied because callers pass the address of a local; titre is kept as a bare pointer and must
// outlive the column, as a literal does. The callbacks also hold this, so the service must outlive
// their use. A null saisie makes the column read-only.
void TServiceListeParametres::AjouterColonneNom(const char* nom, int32_t largeur, const char* titre,
                                                std::function<std::string(uint32_t)> texte,
                                                std::function<bool(uint32_t)> protege,
                                                std::function<bool(uint32_t)> rouge, const TSaisieNom* saisie)
{
    TRoutineSaisieColonne routine;
    if (saisie != nullptr)
        routine = [this, s = *saisie](TVokStringList*, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                                      bool& continuer) { SaisirNom(s, colonne, ligne, finale, continuer); };
    FListe.AjouterColonne(
        nom, largeur,
        [this, titre](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            // The last fixed row is the creation row and the titles stand just above it: row 0
            // with two fixed rows, row 1 with three.
            if (ligne == FListe.Liste()->FixedRows() - 2)
                DessinerTitreColonne(r, titre);
        },
        nullptr,
        [this, texte, protege, rouge](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState etat) {
            // The record is found at each painting, so the columns stay right after a refill
            // without being declared again. The protection test may look the record up and so
            // change the table's current record.
            const uint32_t numero = Enregistrement(LigneDonnees(ligne));
            if (numero != 0)
                DessinerNom(r, etat, texte(numero), protege && protege(numero), rouge && rouge(numero));
        },
        routine, "");
}

// Finds the first row whose text, cut to longueur, is not before the typed text, ignoring case;
// the rows must therefore be in the order of that text. Among Allemand, Anglais and Espagnol,
// typing "an" gives row 2 and "b" gives row 3. Past the last text the answer is the last row, and
// 0 for an empty list.
int32_t TServiceListeParametres::LigneDuTexte(const std::string& texte, int32_t longueur,
                                              const std::function<std::string(uint32_t numero)>& texteDe) const
{
    const QString cherche = QString::fromStdString(texte).left(longueur);
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (QString::fromStdString(texteDe(FLignes[i])).left(longueur).compare(cherche, Qt::CaseInsensitive) >= 0)
            return int32_t(i + 1);
    return int32_t(FLignes.size());
}

// couleur goes in as the colour shown and comes out changed only when true is returned. Choosing
// the same colour counts as cancelling, so callers write nothing.
bool TServiceListeParametres::ChoisirCouleurDialogue(uint32_t& couleur)
{
    TQxbsSkinColorDialog dialogue;
    dialogue.Color = TColor(couleur);
    if (!dialogue.Executer(FListe.QxSkinData()) || uint32_t(dialogue.Color) == couleur)
        return false;
    couleur = uint32_t(dialogue.Color);
    return true;
}

void TServiceListeParametres::DessinerTitreColonne(QRect& rect, const char* cle)
{
    if (QPainter* canvas = FListe.Liste()->Canvas())
        slp::DessinerTitreGras(*canvas, rect, TexteTraduit(cle));
}

// ---- The absence reasons -------------------------------------------------------------------------------

TServiceListeMotifsAbsence::TServiceListeMotifsAbsence(TQxSkinListe& liste, bool avecStatutDEP)
    : TServiceListeParametres(liste), FAvecStatutDEP(avecStatutDEP)
{
}

// The callbacks carry the column's name, not its position, and DessinerTitre, DessinerCellule and
// Saisir choose by that name. A column added here needs its case in each of them.
void TServiceListeMotifsAbsence::DeclarerColonnes(bool modifiable)
{
    struct Colonne {
        const char* Nom;
        int32_t Largeur;
        const char* Conseil;
    };
    std::vector<Colonne> colonnes = {{"1", 34, ""}, {"2", 250, ""}, {"3", 170, ""}};
    if (FAvecStatutDEP)
        colonnes.insert(colonnes.end(), {{"5", 50, "FicSaisieParamDEPHintFC"},
                                         {"6", 50, "FicSaisieParamDEPHintSE"},
                                         {"7", 50, "FicSaisieParamDEPHintRI"}});
    for (const Colonne& c : colonnes) {
        // Copied for each column because the lambdas run long after this loop and its local vector
        // are gone.
        const std::string nom = c.Nom;
        TRoutineSaisieColonne saisie;
        if (modifiable)
            saisie = [this, nom](TVokStringList*, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                                 bool& continuer) { Saisir(nom, colonne, ligne, finale, continuer); };
        FListe.AjouterColonne(
            nom, c.Largeur,
            [this, nom](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState) { DessinerTitre(nom, ligne, r); },
            nullptr,
            [this, nom](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState etat) {
                DessinerCellule(nom, ligne, r, etat);
            },
            saisie, *c.Conseil != '\0' ? TraduireCle(c.Conseil) : std::string());
    }
    // The DEP categories' shared title is one heading over their three columns.
    if (FAvecStatutDEP)
        for (const char* nom : {"5", "6", "7"})
            FListe.Liste()->AffecterFusion(nom, 0, 1);
}

std::vector<uint32_t> TServiceListeMotifsAbsence::Enregistrements() const
{
    // The rows follow the table's index 3, and LigneDuTexte in Parseur relies on that order.
    return EnregistrementsDansIndex(TableMotifAbsence, 3);
}

void TServiceListeMotifsAbsence::Selectionner()
{
    // The copy outlives a selection emptied (as the creation row empties it).
    const std::vector<uint32_t> choisis = EnregistrementsSelectionnes();
    if (choisis.empty() || !ExisteMotifAbsence(choisis.front()))
        return;
    // Saisir hands both values to AjouterMotifAbsence, so a new reason starts with the colour and
    // status of the last reason selected.
    FCouleurCopie = CouleurMotifAbsence(choisis.front());
    FStatutCopie = StatutMotifAbsence(choisis.front());
}

int32_t TServiceListeMotifsAbsence::Parseur(const std::string& texte) const
{
    return LigneDuTexte(texte, 25, LibelleMotifAbsence);
}

// The label goes through the common text entry. The other columns have nothing to type: entering
// one on an existing row acts at once, opening the colour dialog or switching a status.
void TServiceListeMotifsAbsence::Saisir(const std::string& colonne, int32_t colonneGrille, int32_t ligne,
                                        TypeToucheDeValidation& finale, bool& continuer)
{
    const bool creation = FListe.Liste()->ModeEdition() == ModeEditionListe::Creation;
    // Only the label is asked for a new reason.
    if (colonne == "2") {
        SaisirNom({25, "FicPrAppModifLibelleAbsenceImpParDefaut", &TableMotifAbsence, EstMotifParDefaut,
                   LibelleMotifAbsence,
                   [this](const std::string& t) { return AjouterMotifAbsence(FCouleurCopie, FStatutCopie, t); },
                   ModifierLibelleMotifAbsenceCourant},
                  colonneGrille, ligne, finale, continuer);
        return;
    }
    // In the creation row the colour and status columns are passed over; on an existing row they
    // act once and the entry stops there.
    continuer = creation;
    if (creation)
        return;
    const uint32_t l = LigneDonnees(ligne);
    if (colonne == "1")
        ChoisirCouleur(l);
    else if (colonne == "3")
        BasculerStatut(l);
    else if (const uint8_t statut = slp::StatutDEPDeColonne(colonne))
        BasculerStatutDEP(l, statut);
}

void TServiceListeMotifsAbsence::BasculerStatut(uint32_t ligne)
{
    const uint32_t motif = Enregistrement(ligne);
    if (motif == 0 || !cadre::Chercher(TableMotifAbsence, motif))
        return;
    // There are two statuses here: personal becomes administrative, and whatever is not personal
    // becomes personal.
    const uint8_t statut =
        StatutMotifAbsence(motif) == StatutMotifPersonnel ? StatutMotifAdministratif : StatutMotifPersonnel;
    if (ModifierStatutMotifAbsenceCourant(statut)) {
        MarquerBaseModifiee();
        Remplir(2);
    }
}

void TServiceListeMotifsAbsence::BasculerStatutDEP(uint32_t ligne, uint8_t statut)
{
    const uint32_t motif = Enregistrement(ligne);
    // The current record is set here for the modification below, which is given no number.
    if (motif == 0 || statut > StatutDEPMaximum || !cadre::Chercher(TableMotifAbsence, motif))
        return;
    // A reason holds one category at a time. If it has 2, entering column "6" (which stands for 2)
    // clears it to 0, while entering column "7" replaces it with 3.
    if (ModifierStatutDEPMotifAbsenceCourant(StatutDEPMotifAbsence(motif) == statut ? 0 : statut)) {
        MarquerBaseModifiee();
        Remplir(2);
    }
}

void TServiceListeMotifsAbsence::ChoisirCouleur(uint32_t ligne)
{
    const uint32_t motif = Enregistrement(ligne);
    if (motif == 0)
        return;
    uint32_t couleur = CouleurMotifAbsence(motif);
    if (!ChoisirCouleurDialogue(couleur))
        return;
    // Looked up after the dialog, not before: the list may be repainted while the dialog is open,
    // and drawing the labels moves the table's current record.
    if (cadre::Chercher(TableMotifAbsence, motif) && ModifierCouleurMotifAbsenceCourant(couleur)) {
        MarquerBaseModifiee();
        Remplir(2);
    }
}

void TServiceListeMotifsAbsence::DessinerTitre(const std::string& colonne, int32_t ligne, QRect& rect)
{
    QPainter* canvas = FListe.Liste()->Canvas();
    if (canvas == nullptr)
        return;
    const int32_t fixes = FListe.Liste()->FixedRows();
    // The column titles sit on the row above the creation row; with the DEP categories a shared title runs
    // over their three columns on the first row.
    const int32_t ligneTitres = std::max(0, fixes - 2);
    const uint8_t statut = slp::StatutDEPDeColonne(colonne);
    if (FAvecStatutDEP && ligne == 0 && ligneTitres > 0) {
        if (statut == 0)
            return;
        // Each of the three cells writes the whole title over the heading they make: it reads whole, whichever
        // cell is painted last.
        QRect tout = rect;
        // The rectangle starts as the cell's own and is passed to be widened to the merged
        // heading.
        FListe.Liste()->RectangleFusionne(colonne, FListe.Liste()->PositionVisible(FListe.IndiceColonne(colonne)), 0,
                                          tout);
        canvas->save();
        // setClipRect replaces the clip in force, so the title can run past the cell being painted
        // while staying inside the heading.
        canvas->setClipRect(tout);
        slp::DessinerTitreGras(*canvas, tout, TexteTraduit("FicPrAppStatutsDEP"));
        canvas->restore();
        return;
    }
    if (ligne != ligneTitres)
        return;
    if (colonne == "1") {
        const QImage& palette = slp::Image("PaletteDesCouleurs");
        if (!palette.isNull())
            DessinerGraphiqueCentre(palette, *canvas, rect);
        return;
    }
    static const std::map<std::string, const char*> titres = {{"2", "FicPrAppLibelle"}, {"3", "FicPrAppStatut"},
                                                              {"5", "FicPrAppStatutsDEPFC"}, {"6", "FicPrAppStatutsDEPSE"},
                                                              {"7", "FicPrAppStatutsDEPRI"}};
    if (const auto it = titres.find(colonne); it != titres.end())
        DessinerTitreColonne(rect, it->second);
}

void TServiceListeMotifsAbsence::DessinerCellule(const std::string& colonne, int32_t ligne, QRect& rect,
                                                 TListVokDrawState etat)
{
    QPainter* canvas = FListe.Liste()->Canvas();
    const uint32_t motif = Enregistrement(LigneDonnees(ligne));
    if (canvas == nullptr || motif == 0)
        return;
    if (colonne == "1") {
        canvas->fillRect(rect, QCouleur(TColor(CouleurMotifAbsence(motif))));
        return;
    }
    if (colonne == "2") {
        // The lookup comes first in the test because EstMotifParDefaut reads the current record;
        // if the reason is not found the label is drawn as unprotected.
        DessinerNom(rect, etat, LibelleMotifAbsence(motif),
                    cadre::Chercher(TableMotifAbsence, motif) && EstMotifParDefaut());
        return;
    }
    if (colonne == "3") {
        const bool personnel = StatutMotifAbsence(motif) == StatutMotifPersonnel;
        DessinerTexteCellule(*canvas, rect, 3, 2, TexteTraduit(personnel ? "FicPrAppPersonnel" : "FicPrAppAdministratif"),
                             DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        // The picture stands at the right edge with a small margin, centred in height, and the
        // text keeps to the left.
        const QImage& image = slp::Image(personnel ? "AbsProfMotifPersonnel" : "AbsProfMotifAdministratif");
        if (!image.isNull())
            canvas->drawImage(QPoint(rect.right() - image.width() - 2, rect.top() + (rect.height() - image.height()) / 2),
                              image);
        return;
    }
    if (const uint8_t statut = slp::StatutDEPDeColonne(colonne)) {
        // The cell is filled whether or not a tick follows, so a category just cleared leaves no
        // old tick behind.
        canvas->fillRect(rect, canvas->brush());
        if (StatutDEPMotifAbsence(motif) == statut && !slp::Image("CocheVerte").isNull())
            DessinerGraphiqueCentre(slp::Image("CocheVerte"), *canvas, rect);
    }
}

// ---- The course labels --------------------------------------------------------------------------------

void TServiceListeLibellesCours::DeclarerColonnes(bool modifiable)
{
    // The longest label comes from the size of the record's field, less one, so it follows the
    // field if that is resized.
    const TSaisieNom saisie{int32_t(sizeof(TLibelleCours::Libelle)) - 1, "WinLibelleCoursModificationImpossibleParDefaut",
                            &TableLibelleCours, EstLibelleCoursParDefaut, TexteLibelleCours, AjouterLibelleCours,
                            ModifierLibelleCoursCourant};
    AjouterColonneNom("1", 280, "FicPrAppTitreLibelleCours", TexteLibelleCours,
                      [](uint32_t n) { return cadre::Chercher(TableLibelleCours, n) && EstLibelleCoursParDefaut(); }, nullptr,
                      modifiable ? &saisie : nullptr);
}

std::vector<uint32_t> TServiceListeLibellesCours::Enregistrements() const
{
    return EnregistrementsDansIndex(TableLibelleCours, 3);
}

int32_t TServiceListeLibellesCours::Parseur(const std::string& texte) const
{
    // The position found is brought into the rows shown. The upper bound is at least 1 because
    // std::clamp needs its bounds in order; an empty list therefore answers 1.
    return std::clamp(int32_t(PositionLibelleCoursDeTexte(texte)), 1, std::max(1, NombreLignes()));
}

// ---- The disciplines ---------------------------------------------------------------------------------------

void TServiceListeDisciplines::DeclarerColonnes(bool modifiable)
{
    // The code makes the discipline and the label is only modified afterwards, which is why the
    // second description has no creation function. Neither column protects a row.
    const TSaisieNom code{8, "", &TableDiscipline, [] { return false; }, NomDeDiscipline, CreerDiscipline,
                          ModifierNomDiscipline};
    const TSaisieNom libelle{15, "", &TableDiscipline, [] { return false; }, LibelleDeDiscipline, nullptr,
                             ModifierLibelleDiscipline, "FicPrAppErreurSaisiLib", false, true};
    // A discipline that could be deleted is drawn in red in both columns. NombreInutilisees
    // applies the same test, leaving out those without a name.
    const auto inutilisee = [](uint32_t n) { return !DisciplineNonSupprimableDeNumero(n); };
    AjouterColonneNom("1", 120, "FicPrAppCode", NomDeDiscipline, nullptr, inutilisee, modifiable ? &code : nullptr);
    AjouterColonneNom("2", 250, "FicPrAppLibelle", LibelleDeDiscipline, nullptr, inutilisee,
                      modifiable ? &libelle : nullptr);
}

std::vector<uint32_t> TServiceListeDisciplines::Enregistrements() const
{
    return EnregistrementsDansIndex(TableDiscipline, 6);
}

int32_t TServiceListeDisciplines::Parseur(const std::string& texte) const
{
    return LigneDuTexte(texte, 15, LibelleDeDiscipline);
}

// Counts over the rows of the last Remplir, so the number is as fresh as the list.
int32_t TServiceListeDisciplines::NombreInutilisees() const
{
    int32_t n = 0;
    for (uint32_t discipline : FLignes)
        if (!NomDeDiscipline(discipline).empty() && !DisciplineNonSupprimableDeNumero(discipline))
            ++n;
    return n;
}

// ---- The school levels -------------------------------------------------------------------------------------

void TServiceListeNiveaux::DeclarerColonnes(bool modifiable)
{
    // The standard levels, and every level of a base of no more than the standard ones, keep their label.
    const TSaisieNom saisie{int32_t(sizeof(TNiveau::Libelle)) - 1, "", &TableNiveau,
                            [] { return NiveauCourantParDefaut() || NombreDeNiveaux() <= uint32_t(NombreNiveauxParDefaut); },
                            LibelleNiveau, CreerNiveau, ModifierLibelleNiveauCourant, "FicPrAppNiveauDejaDansListe"};
    AjouterColonneNom("1", 140, "FicPrAppLibelles", LibelleNiveau,
                      [](uint32_t n) { return cadre::Chercher(TableNiveau, n) && NiveauCourantParDefaut(); }, nullptr,
                      modifiable ? &saisie : nullptr);
}

// The levels are shown by rank, not in the order of the index. The sort is stable, so equal ranks
// keep the index's order: levels 3, 5 and 8 of ranks 2, 1 and 2 come out as 5, 3, 8.
std::vector<uint32_t> TServiceListeNiveaux::Enregistrements() const
{
    std::vector<uint32_t> niveaux = EnregistrementsDansIndex(TableNiveau, 0);
    std::vector<std::pair<uint32_t, uint32_t>> rangs;
    for (uint32_t n : niveaux)
        rangs.emplace_back(RangDuNiveau(n), n);
    std::stable_sort(rangs.begin(), rangs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < rangs.size(); ++i)
        niveaux[i] = rangs[i].second;
    return niveaux;
}

int32_t TServiceListeNiveaux::Parseur(const std::string& texte) const
{
    return LigneDuTexte(texte, 10, LibelleNiveau);
}

// ---- The teaching modalities -----------------------------------------------------------------------------

void TServiceListeModalites::DeclarerColonnes(bool modifiable)
{
    // A new modality is made from its code alone with an empty label, which the second column
    // fills in once the row exists. The default modalities refuse a change of code; the label's
    // own protection test refuses none.
    const TSaisieNom code{2, "FicPrAppImpossibleModifModalite", &TableModalite, EstModaliteParDefaut, CodeModalite,
                          [](const std::string& t) { return CreerModalite(0, t, ""); }, ModifierCodeModalite,
                          "FicPrAppValeurDejaDansListe"};
    const TSaisieNom libelle{15, "", &TableModalite, [] { return false; }, LibelleModalite, nullptr, ModifierLibelleModalite,
                             "FicPrAppValeurDejaDansListe", false, true};
    const auto parDefaut = [](uint32_t n) { return cadre::Chercher(TableModalite, n) && EstModaliteParDefaut(); };
    AjouterColonneNom("1", 70, "FicPrAppTitreCode", CodeModalite, parDefaut, nullptr, modifiable ? &code : nullptr);
    AjouterColonneNom("2", 110, "FicPrAppTitreLibelle", LibelleModalite, parDefaut, nullptr,
                      modifiable ? &libelle : nullptr);
}

std::vector<uint32_t> TServiceListeModalites::Enregistrements() const
{
    return EnregistrementsDansIndex(TableModalite, 3);
}

int32_t TServiceListeModalites::Parseur(const std::string& texte) const
{
    return LigneDuTexte(texte, 2, CodeModalite);
}

// ---- The week alternations ---------------------------------------------------------------------------------

namespace services_listes_parametres {

// The alternations are reached through a handle that may be null, unlike the other lists' tables.
// Success leaves the alternation current, as the functions on the current alternation need; a null
// handle or number 0 answers false.
bool ChercherAlternance(uint32_t alternance)
{
    TAlternance* h = HandleAlternances();
    return h != nullptr && alternance != 0 && XiLireArticle(h, alternance);
}

bool CodeProtege(uint32_t alternance) { return ChercherAlternance(alternance) && EstAlternanceProtegee(); }

// The number of weeks stays: tied to a closed period, followed by closed courses, or the weekly alternation.
bool NumerateurProtege(uint32_t alternance)
{
    // The lookup must stay first, since the tests after it read the current alternation. The
    // weekly one is recognised by its code being equal to a dictionary text.
    return ChercherAlternance(alternance) &&
           (AlternanceCouranteLieeAPeriodeCloturee() || AlternanceSurCalendrierCloture(alternance) ||
            CodeAlternanceCourante() == TraduireCle("FicPrAppH"));
}

} // namespace services_listes_parametres

void TServiceListeAlternances::DeclarerColonnes(bool modifiable)
{
    // Not const because the title of the protection message and the lookup are added below. The
    // table is null, so without code.Chercher the common lookup would dereference it.
    TSaisieNom code{LongueurCodeAlternance, "FicPrAppAlternanceParDefaut", nullptr, EstAlternanceProtegee, CodeAlternance,
                    [this](const std::string& t) {
                        // Second half of a creation: the number of weeks was kept by
                        // SaisirNumerateur, and a negative value means none was given, so the
                        // creation is refused. After 2 weeks and the code "Q", CreerAlternance
                        // receives "Q" and 2.
                        const bool fait = FNumerateurCreation >= 0 &&
                                          CreerAlternance(t, uint32_t(FNumerateurCreation), FrequenceHebdomadaire, {});
                        // Forgotten after success and failure alike, so a later creation cannot
                        // take over a number typed for this one.
                        FNumerateurCreation = -1;
                        return fait;
                    },
                    ModifierCodeAlternanceCourante, "FicPrAppValeurDejaDansListe"};
    code.CleTitreProtege = "FicPrAppModifImpos";
    code.Chercher = slp::ChercherAlternance;
    AjouterColonneNom("1", 54, "FicPrAppCode", CodeAlternance, slp::CodeProtege, nullptr, modifiable ? &code : nullptr);

    TRoutineSaisieColonne saisie;
    if (modifiable)
        saisie = [this](TVokStringList*, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale, bool& continuer) {
            SaisirNumerateur(colonne, ligne, finale, continuer);
        };
    FListe.AjouterColonne(
        "2", 110,
        [this](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            if (ligne == FListe.Liste()->FixedRows() - 2)
                DessinerTitreColonne(r, "FicPrAppNumerateur");
        },
        // The number typed so far while the code of a new alternation is asked.
        [this](TVokStringList*, int32_t, int32_t, QRect& r, TListVokDrawState etat) {
            if (FNumerateurCreation >= 0 && FListe.Liste()->ModeEdition() == ModeEditionListe::Creation)
                DessinerNom(r, etat, std::to_string(FNumerateurCreation), false, false, true);
        },
        [this](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState etat) {
            if (const uint32_t a = Enregistrement(LigneDonnees(ligne)))
                DessinerNom(r, etat, std::to_string(NumerateurAlternance(a)), slp::NumerateurProtege(a), false, true);
        },
        saisie, "");
    // Computed from the periods tied to the alternation and shown as protected on every row, with
    // no entry.
    AjouterColonneNom(
        "3", 260, "FicPrAppPeriodesLiees",
        [](uint32_t a) { return slp::ChercherAlternance(a) ? TextePeriodesAlternanceCourante() : std::string(); },
        [](uint32_t) { return true; }, nullptr, nullptr);
    // A new alternation is asked its number of weeks first.
    if (modifiable) {
        // In the order of the columns the code would come first, find FNumerateurCreation still
        // negative and be refused.
        FListe.Liste()->AffecterOrdreSaisie(2, 1);
        FListe.Liste()->AffecterOrdreSaisie(1, 2);
    }
}

// For a new alternation this only checks the number and keeps it; for an existing one it writes
// it. continuer follows the same rule as in SaisirNom: false stops the entry.
void TServiceListeAlternances::SaisirNumerateur(int32_t colonneGrille, int32_t ligneGrille,
                                                TypeToucheDeValidation& finale, bool& continuer)
{
    continuer = false;
    const bool creation = FListe.Liste()->ModeEdition() == ModeEditionListe::Creation;
    const uint32_t alternance = creation ? 0 : Enregistrement(LigneDonnees(ligneGrille));
    if (creation)
        FNumerateurCreation = -1;
    else if (alternance == 0)
        return;
    else if (slp::NumerateurProtege(alternance)) {
        // Not edited, without a word; an entry going on down the list passes over it.
        if (EditionListesEnchainee()) {
            // Same pass over protected rows as in SaisirNom: the entry behaves as if the down
            // arrow had been pressed.
            finale = TypeToucheDeValidation::tvFlecheBas;
            continuer = true;
        }
        return;
    }
    std::string texte = creation ? std::string() : std::to_string(NumerateurAlternance(alternance));
    const std::string avant = texte;
    // At most two digits, and a value is required. Giving up here leaves FNumerateurCreation
    // negative in a creation, so no code can be accepted without a number.
    if (!SaisirTexteDansListe(FListe.Liste(), TypeDonnee::Entier, colonneGrille, ligneGrille, 2, true, true, nullptr,
                              finale, texte) ||
        texte.empty()) {
        FixerEditionListesEnchainee(false);
        return;
    }
    const int32_t n = QString::fromStdString(texte).toInt();
    // The number of weeks may equal the year's but not exceed it: with 43 weeks, 43 is accepted
    // and 44 refused.
    if (n > InfosBase().NombreSemaines) {
        QApplication::beep();
        slp::Avertir(TraduireCle("FicPrAppNumNePeutEtreSupe") + "\\crlf\\" + TraduireCle("FicPrAppAuNombreSemainesAnnee"));
        FixerEditionListesEnchainee(false);
        return;
    }
    continuer = true;
    if (creation) {
        // Kept for the code, which makes the alternation.
        FNumerateurCreation = n;
        return;
    }
    if (texte != avant) {
        // Looked up again because the protection test and the typing lie between the first lookup
        // and this change.
        if (!slp::ChercherAlternance(alternance) || !ModifierNumerateurAlternanceCourante(uint32_t(n))) {
            QApplication::beep();
            slp::Avertir("FicPrAppValeurDejaDansListe");
            FixerEditionListesEnchainee(false);
            continuer = false;
            return;
        }
        // The courses' weekly durations follow their alternation.
        MarquerToutesLesRessourcesAMettreAJour();
        if (const auto& invalider = CrochetsDesOperationsCours().InvaliderDureesCours)
            invalider();
        MarquerBaseModifiee();
        Remplir(2);
    }
    FixerEditionListesEnchainee(true);
}

std::vector<uint32_t> TServiceListeAlternances::Enregistrements() const
{
    TAlternance* h = HandleAlternances();
    std::vector<uint32_t> alternances = h != nullptr ? cadre::NumerosDansIndex(h, IndexAlternanceCode) : std::vector<uint32_t>{};
    // Alternations without a code are left out of the list. With no handle the list is simply
    // empty.
    std::erase_if(alternances, [](uint32_t a) { return CodeAlternance(a).empty(); });
    return alternances;
}

int32_t TServiceListeAlternances::Parseur(const std::string& texte) const
{
    return LigneDuTexte(texte, LongueurCodeAlternance, CodeAlternance);
}

// ---- The weightings --------------------------------------------------------------------------------------------

namespace services_listes_parametres {

bool PonderationSTSWEB(uint32_t ponderation)
{
    return cadre::SurArticle(TablePonderation, ponderation, false,
                             [](void* a) { return static_cast<TPonderation*>(a)->DepuisSTSWEB != 0; });
}

} // namespace services_listes_parametres

void TServiceListePonderations::DeclarerColonnes(bool modifiable)
{
    TRoutineSaisieColonne saisie;
    if (modifiable)
        saisie = [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            // Row 0 stands for a new weighting in Saisir, so the creation row is told apart here
            // before the grid row is converted.
            const bool creation = FListe.Liste()->ModeEdition() == ModeEditionListe::Creation;
            Saisir(creation ? 0 : LigneDonnees(ligne), continuer);
        };
    FListe.AjouterColonne(
        "1", 164,
        [this](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            if (ligne == FListe.Liste()->FixedRows() - 2)
                DessinerTitreColonne(r, "FicPrAppCoefficients");
        },
        nullptr,
        [this](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState etat) {
            const uint32_t p = Enregistrement(LigneDonnees(ligne));
            if (p == 0)
                return;
            // Either reason protects the row in the drawing, and Saisir refuses the same two
            // cases, each with its own message. EstPonderationParDefaut reads the current record,
            // hence the lookup before it.
            const bool protege = slp::PonderationSTSWEB(p) || (cadre::Chercher(TablePonderation, p) && EstPonderationParDefaut());
            DessinerNom(r, etat, LibellePonderation(p), protege, false, true);
        },
        saisie, "");
}

void TServiceListePonderations::Saisir(uint32_t ligne, bool& continuer)
{
    // The entry is a window of its own: one weighting at a time.
    continuer = false;
    const uint32_t ponderation = ligne == 0 ? 0 : Enregistrement(ligne);
    // A new weighting opens the entry window with -1 over 1; an existing one replaces both values
    // below.
    double valeur = -1, base = 1;
    if (ligne != 0) {
        if (ponderation == 0 || !cadre::Chercher(TablePonderation, ponderation))
            return;
        if (slp::PonderationSTSWEB(ponderation)) {
            slp::Avertir("FicPrAppPonderationVenantDeSTSWEB");
            return;
        }
        if (EstPonderationParDefaut()) {
            slp::Avertir("FicPrAppModifImpossiblePondDefaut");
            return;
        }
        // The pair is copied out of the record before the window opens, because painting the list
        // meanwhile may make another weighting current.
        const TPonderation& p = *cadre::Article<TPonderation>(TablePonderation);
        valeur = p.Numerateur;
        base = p.Denominateur;
    }
    if (!SaisirPonderation(valeur, base))
        return;
    // The pair must not exist yet, for a creation and a modification alike. The lookup is repeated
    // after the window for the same reason as above, just before the change to the current record.
    const bool fait = !ExistePonderationDeValeur(valeur, base) &&
                      (ligne == 0 ? CreerPonderation(valeur, base, false)
                                  : cadre::Chercher(TablePonderation, ponderation) && ModifierPairePonderation(valeur, base));
    if (!fait) {
        slp::Avertir("FicPrAppValeurDejaDansListe");
        return;
    }
    MarquerBaseModifiee();
    Remplir(2);
}

std::vector<uint32_t> TServiceListePonderations::Enregistrements() const
{
    // In the order of their coefficient.
    return EnregistrementsDansIndex(TablePonderation, 4);
}

// ---- The families ---------------------------------------------------------------------------------------------

TServiceListeFamilles::TServiceListeFamilles(TQxSkinListe& liste, uint8_t genreFamille)
    : TServiceListeParametres(liste), FGenreFamille(genreFamille)
{
}

// Selects the family last created or renamed, to be called once the list has been refilled.
// std::exchange forgets the family at the same time, so a second call answers false and leaves the
// user's selection alone. It also answers false when the family is not among the rows.
bool TServiceListeFamilles::SelectionnerSaisie()
{
    const uint32_t saisie = std::exchange(FFamilleSaisie, 0);
    for (int32_t l = 1; saisie != 0 && l <= NombreLignes(); ++l)
        if (Enregistrement(uint32_t(l)) == saisie) {
            FListe.ViderSelection();
            FListe.SelectionnerLigne(uint32_t(l));
            return true;
        }
    return false;
}

void TServiceListeFamilles::DeclarerColonnes(bool modifiable)
{
    // Both functions note the family they act on in FFamilleSaisie, because the refill that
    // follows in SaisirNom may change its row; SelectionnerSaisie then finds it by its number.
    const TSaisieNom nom{30, "", &TableFamille, [] { return false; }, NomDeFamille,
                         [this](const std::string& t) {
                             if (!CreerFamille(t, FGenreFamille))
                                 return false;
                             // Right after a creation the current family is the new one; its
                             // number is read before the hook runs, which might move the current
                             // record.
                             FFamilleSaisie = FamilleCourante();
                             if (const auto& choisir = CrochetsDesFenetresParametres().ChoisirFamilleDuGroupeCourant)
                                 choisir(FGenreFamille, FFamilleSaisie);
                             return true;
                         },
                         [this](const std::string& t) {
                             FFamilleSaisie = FamilleCourante();
                             return ModifierNomFamilleCourante(t);
                         }};
    AjouterColonneNom("1", 200, "FicParametrePageFamille", NomDeFamille, nullptr, nullptr, modifiable ? &nom : nullptr);
}

int32_t TServiceListeFamilles::Parseur(const std::string& texte) const { return LigneDuTexte(texte, 30, NomDeFamille); }

// With several rows selected this is the topmost one; 0 when none is.
uint32_t TServiceListeFamilles::FamilleSelectionnee() const
{
    const std::vector<uint32_t> familles = EnregistrementsSelectionnes();
    return familles.empty() ? 0 : familles.front();
}

std::vector<uint32_t> TServiceListeFamilles::Enregistrements() const
{
    std::vector<uint32_t> familles;
    // The callback reads the family the walk is on and answers false so that the walk goes on to
    // the next.
    ParcourirFamillesDeGenre(FGenreFamille, [&familles] {
        familles.push_back(FamilleCourante());
        return false;
    });
    return familles;
}

TServiceListeSousFamilles::TServiceListeSousFamilles(TQxSkinListe& liste, std::function<uint32_t()> famille)
    : TServiceListeParametres(liste), FFamille(std::move(famille))
{
}

void TServiceListeSousFamilles::DeclarerColonnes(bool modifiable)
{
    // The owning family is asked for when the sub-family is created, not when the columns are
    // declared, so it is the one chosen at that moment.
    const TSaisieNom nom{30, "", &TableSousFamille, [] { return false; }, NomSousFamille,
                         [this](const std::string& t) { return CreerSousFamille(t, FFamille()); },
                         ModifierNomSousFamilleCourante};
    AjouterColonneNom("1", 200, "FicPrAppRubriques", NomSousFamille, nullptr, nullptr, modifiable ? &nom : nullptr);
}

std::vector<uint32_t> TServiceListeSousFamilles::Enregistrements() const
{
    std::vector<uint32_t> sousFamilles;
    // The family is asked for at each refill, so a Remplir is enough to follow a new choice in the
    // families' list. With no family the list is empty.
    if (const uint32_t famille = FFamille())
        ParcourirSousFamillesDeFamille(famille, [&sousFamilles] {
            sousFamilles.push_back(SousFamilleCourante());
            return false;
        });
    return sousFamilles;
}

// ---- The sites ------------------------------------------------------------------------------------------------

bool ActiverGestionSites(bool active)
{
    TypeParametresSites& p = InfosBase().ParametresSites;
    // Answers true only when the mode really changed, so a caller can tell whether there is
    // anything to save. Any value other than 0 counts as on.
    if ((p.ModeSites != 0) == active)
        return false;
    p.ModeSites = active ? 1 : 0;
    return true;
}

void TServiceListeSites::DeclarerColonnes(bool modifiable)
{
    TRoutineSaisieColonne couleur;
    if (modifiable)
        couleur = [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            // Not asked of a new site.
            continuer = FListe.Liste()->ModeEdition() == ModeEditionListe::Creation;
            if (!continuer)
                ChoisirCouleur(LigneDonnees(ligne));
        };
    FListe.AjouterColonne(
        "1", 30,
        [this](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            QPainter* canvas = FListe.Liste()->Canvas();
            if (canvas != nullptr && ligne == FListe.Liste()->FixedRows() - 2 && !slp::Image("PaletteDesCouleurs").isNull())
                DessinerGraphiqueCentre(slp::Image("PaletteDesCouleurs"), *canvas, r);
        },
        nullptr,
        [this](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            QPainter* canvas = FListe.Liste()->Canvas();
            if (const uint32_t site = Enregistrement(LigneDonnees(ligne)); canvas != nullptr && site != 0)
                canvas->fillRect(r, QCouleur(TColor(uint32_t(CouleurDuSite(site)))));
        },
        couleur, "");
    // The colour is not asked: a new site takes the default one, and the first column changes it
    // later. The default site keeps its name.
    const TSaisieNom nom{LongueurNomSite, "", &TableSite, EstSiteParDefaut, NomDuSite,
                         [](const std::string& t) {
                             if (!CreerSite(t, CouleurSiteParDefaut))
                                 return false;
                             // The site must exist before its journeys are made. The test below is
                             // for exactly two sites: if the sites were turned off by hand, adding
                             // a third does not turn them on again.
                             CreerTrajetsDuSite();
                             // A second site turns the sites on.
                             if (NombreDeSites() == 2)
                                 ActiverGestionSites(true);
                             return true;
                         },
                         RenommerSite};
    AjouterColonneNom("2", 130, "FicPrappSites", NomDuSite,
                      [](uint32_t n) { return cadre::Chercher(TableSite, n) && EstSiteParDefaut(); }, nullptr,
                      modifiable ? &nom : nullptr);
}

void TServiceListeSites::ChoisirCouleur(uint32_t ligne)
{
    const uint32_t site = Enregistrement(ligne);
    uint32_t couleur = uint32_t(CouleurDuSite(site));
    if (site == 0 || !ChoisirCouleurDialogue(couleur))
        return;
    // The site is made current again after the dialog, since the colour change is given no number
    // and painting the names looks up other sites.
    if (cadre::Chercher(TableSite, site) && ChangerCouleurSite(int32_t(couleur))) {
        MarquerBaseModifiee();
        Remplir(2);
    }
}

std::vector<uint32_t> TServiceListeSites::Enregistrements() const
{
    return EnregistrementsDansIndex(TableSite, IndexSiteNom);
}

// ---- The kinds -----------------------------------------------------------------------------------------

std::unique_ptr<TServiceListeParametres> CreerServiceListeParametres(int32_t genre, TQxSkinListe& liste,
                                                                     bool avecStatutDEP)
{
    // The numbers are the GenreListe values that TGroupesParametres gives its tabs, so the two
    // must change together. avecStatutDEP matters only to the absence reasons.
    switch (genre) {
    case 0: return std::make_unique<TServiceListeAlternances>(liste);
    case 1: return std::make_unique<TServiceListePonderations>(liste);
    case 2: return std::make_unique<TServiceListeDisciplines>(liste);
    case 3: return std::make_unique<TServiceListeNiveaux>(liste);
    case 4: return std::make_unique<TServiceListeModalites>(liste);
    case 5: return std::make_unique<TServiceListeMotifsAbsence>(liste, avecStatutDEP);
    // The family kind is read once, here, and kept by the service: GenreFamilleListes must be set
    // before this call, and a change of family tab needs a new service.
    case 6: return std::make_unique<TServiceListeFamilles>(liste, GenreFamilleListes);
    case 7: return std::make_unique<TServiceListeLibellesCours>(liste);
    case 8: return std::make_unique<TServiceListeSites>(liste);
    // Covers -1, the kind of a tab that has no list, so callers must expect null.
    default: return nullptr;
    }
}
