/*
 * Lists the participants of one kind (presidents, pupil delegates, parent delegates or others) so
 * that the user can pick some for the selected councils, and edits that list in place. The mode
 * fixes the kind, the columns and the rule that enables validation. FLignes maps the rows to
 * record numbers and is rebuilt after each change. The editing methods first read a record to make
 * it the table's current one, then call functions that act on that current record. Creations,
 * changes and deletions apply at once, so closing the sheet without validating does not undo them.
 */
#include "councils/ui/FicEdPrs.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/WinAutreParticipantConseil.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinParentDEleveConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/ui/WinAffParticipantConseil.h"
#include "councils/ui/WinEdCns.h"
#include "councils/ui/WinRbCns.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicheListeGenre.h"
#include "lists/ui/PiecesDialogues.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace fic_ed_prs {

namespace GP = GenreParticipantConseil;
namespace S = SectionFicheConseils;

// The first two limit the characters typed for a name and a function; the last is the list's
// height in pixels.
constexpr int32_t LongueurNom = 30, LongueurFonction = 16, HauteurListe = 300;

// A section other than the three named ones counts as other participants, here and in CleTitre, so
// title and kind stay in step.
uint8_t GenreDeMode(uint8_t mode)
{
    switch (mode) {
    case S::President: return GP::President;
    case S::Eleves: return GP::Eleve;
    case S::Parents: return GP::ParentDEleve;
    default: return GP::Autre;
    }
}

const char* CleTitre(uint8_t mode)
{
    switch (mode) {
    case S::President: return "FicEdPrsRubPresidentConseil";
    case S::Eleves: return "FicEdPrsRubEleveConseil";
    case S::Parents: return "FicEdPrsRubParentDEleveConseil";
    default: return "FicEdPrsRubAutreConseil";
    }
}

// Strips spaces and tabs at both ends: for two spaces, Bob and a space, the first kept index is 2,
// the last 4, and the length 4 - 2 + 1 = 3. A blank text gives an empty one, which the callers
// refuse.
std::string Trimmer(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(" \t");
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// The class of the one council the sheet shows; 0 otherwise.
uint32_t ClasseDeLaFiche()
{
    // With several councils selected, no single class can be given to a new pupil, so the answer
    // is 0.
    const std::vector<uint32_t>& conseils = OccupationPlanningConseils().ConseilsSelectionnes;
    if (conseils.size() != 1)
        return 0;
    TConseilDeClasse* table = ConseilsDeClasse::Courant();
    if (table == nullptr)
        return 0;
    // Reading the council moves the table's position; the guard covers that move until the class
    // has been read for the return value.
    XiPositionGuard garde(table);
    return LireConseil(conseils.front()) ? ClasseDuConseilCourant() : 0;
}

// One message serves all the refusals of ValiderNom and ValiderFonction, an empty text included.
void Refuser()
{
    QApplication::beep();
    AfficherMessage(true, TraduireCle("FicEdPrsNomDansLste"), "", true, 0, BoutonsMessage::OK, 0);
}

void TitreGras(TVokStringList* liste, QRect& r, const char* cle)
{
    if (QPainter* p = liste->Canvas()) {
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        p->drawText(r.adjusted(5, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, TexteTraduit(cle));
    }
}

} // namespace fic_ed_prs

namespace fep = fic_ed_prs;

TFicheEditionPresidents::TFicheEditionPresidents(uint8_t mode)
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), TexteTraduit(fep::CleTitre(mode))), FMode(mode),
      FGenre(fep::GenreDeMode(mode))
{
    setObjectName(QStringLiteral("FicheEditionPresidents"));
    QWidget* zone = ZoneClient();
    ListeParticipants = ListeNommee(zone, QStringLiteral("ListeParticipants"));
    TVokStringList& l = *ListeParticipants->Liste();
    l.LibelleCreationCourt = TraduireCle("WinConstNouveau");
    const bool consultation = ModeConsultation();
    const TVokOptions edition = consultation ? TVokOptions(0) : TVokOptions(AvecCreation | AvecSuppression | AvecModification);
    // A council takes one president, so that mode keeps single selection; SupprimerSelection
    // relies on it.
    l.SetVokOptions(FMode == fep::S::President ? edition : TVokOptions(edition | AvecMultiSelec));
    // The second fixed row goes together with AvecCreation; consultation has neither.
    l.SetFixedRows(consultation ? 1 : 2);
    ListeParticipants->SupprimerColonnes();

    // Each cell in the row's colour unless selected: green when free, red when busy.
    const auto dessiner = [this](TVokStringList* liste, int32_t ligne, QRect& r, TListVokDrawState etat,
                                 std::string (*texte)(uint8_t genre, uint32_t participant)) {
        QPainter* p = liste->Canvas();
        // The list's row is turned into a data row first, because FLignes does not count the fixed
        // rows.
        const uint32_t participant = ParticipantDeLigne(int32_t(LigneDeDonneesFicheListe(liste, ligne)));
        if (p == nullptr || participant == 0 || EstLigneCreationFicheListe(liste, ligne))
            return;
        // A selected cell keeps the pen the list has set, so the text stays readable on the
        // selection.
        if ((etat & gdSelected) == 0)
            p->setPen(QCouleur(Occupe(participant) ? clRed : clGreen));
        DessinerTexteCellule(*p, r, 5, 2, QString::fromStdString(texte(FGenre, participant)), DT_LEFT | DT_SINGLELINE);
    };
    // Builds the entry handler of a column: 1 asks for a civility, 2 for a name, 3 for a function.
    // The code is captured by value, as the handler outlives this call.
    const auto saisie = [this](uint8_t quoi) {
        return [this, quoi](TVokStringList* liste, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                            bool& continuer) {
            continuer = false;
            if (ModeConsultation())
                return;
            const bool creation = EstLigneCreationFicheListe(liste, ligne);
            // 0 is passed on for the creation row, and ValiderNom takes it as a request to create.
            const uint32_t participant = creation ? 0 : ParticipantDeLigne(int32_t(LigneDeDonneesFicheListe(liste, ligne)));
            // On the creation row only the name creates: a new record keeps the table's placeholder civility.
            if ((!creation && participant == 0) || (creation && quoi != 2))
                return;
            if (quoi == 1) {
                if (uint32_t civilite = 0; ChoisirCiviliteDansListe(liste, "FicEdPrsCivilite", "FicEdPrsBoutonAnnuler", civilite))
                    ChangerCivilite(participant, civilite);
                return;
            }
            std::string texte;
            // On the creation row nothing is read and the entry starts empty.
            if (participant != 0 && LireParticipant(FGenre, participant))
                texte = quoi == 2 ? NomParticipantCourant(FGenre) : FonctionAutreParticipantConseilCourant();
            if (SaisirTexteDansListe(liste, TypeDonnee::Texte, colonne, ligne, quoi == 2 ? fep::LongueurNom : fep::LongueurFonction,
                                     true, true, ToucheValidationRetour, finale, texte))
                quoi == 2 ? ValiderNom(participant, texte) : ValiderFonction(participant, texte);
        };
    };
    // These readers capture nothing, so that they convert to the plain function pointers stored in
    // TColonne. The ones that call LireParticipant move the table's current record, hence the
    // saving and restoring set up below.
    const auto civilite = [](uint8_t genre, uint32_t participant) {
        return LireParticipant(genre, participant) ? CiviliteParticipantCourant(genre) : std::string();
    };
    const auto nom = [](uint8_t genre, uint32_t participant) { return NomDeParticipant(genre, participant); };
    const auto fonction = [](uint8_t genre, uint32_t participant) {
        return LireParticipant(genre, participant) ? FonctionAutreParticipantConseilCourant() : std::string();
    };
    // Describes one column; Saisie is the code given to the entry handler above.
    struct TColonne {
        const char* Nom;
        int32_t Largeur;
        const char* Titre;
        std::string (*Texte)(uint8_t, uint32_t);
        uint8_t Saisie;
    };
    std::vector<TColonne> colonnes;
    const TColonne colCivilite{"1", 40, "WinAffParticipantConseilComposerTitreCivilite", civilite, 1};
    // The widths add up to 240 in every mode (40 + 200, 240, or 40 + 100 + 100), which keeps the
    // sheet the same size. Pupils have no civility column and only other participants have a
    // function.
    switch (FMode) {
    case fep::S::President:
    case fep::S::Parents: colonnes = {colCivilite, {"2", 200, "WinConstNom", nom, 2}}; break;
    case fep::S::Eleves: colonnes = {{"2", 240, "WinConstNom", nom, 2}}; break;
    default:
        colonnes = {colCivilite, {"2", 100, "WinConstNom", nom, 2},
                    {"3", 100, "WinAffParticipantConseilComposerTitreFonction", fonction, 3}};
        break;
    }
    int32_t largeur = 2 + TQxSkinListe::LargeurAscenseur();
    for (const TColonne& c : colonnes) {
        largeur += c.Largeur;
        // Title and reader are copied out of the column because the drawing handlers are called
        // after this local vector is gone.
        const char* titre = c.Titre;
        std::string (*texte)(uint8_t, uint32_t) = c.Texte;
        ListeParticipants->AjouterColonne(
            c.Nom, c.Largeur,
            [titre](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) { fep::TitreGras(liste, r, titre); },
            nullptr,
            [dessiner, texte](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState etat) {
                dessiner(liste, ligne, r, etat, texte);
            },
            saisie(c.Saisie), std::string());
    }
    // The creation row asks the name first.
    if (colonnes.size() > 1) {
        l.AffecterOrdreSaisie(2, 1);
        l.AffecterOrdreSaisie(1, 2);
    }
    ListeParticipants->SurSelection = [this](QObject*) { MettreAJourValider(); };
    ListeParticipants->SurSuppression = [this](QObject*) { SupprimerSelection(); };
    ListeParticipants->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        return NomDeParticipant(FGenre, ParticipantDeLigne(int32_t(LigneDeDonneesFicheListe(ListeParticipants->Liste(), ligne))));
    };
    // The table's current record is the editor's: it stays where it was around the drawing.
    ListeParticipants->SurSauverPointeurs = [this](QObject*) {
        if (const cadre::Table* t = TableDeGenreParticipant(FGenre); t != nullptr && cadre::Handle(*t) != nullptr)
            XiEmpiler(cadre::Handle(*t));
    };
    ListeParticipants->SurRestaurerPointeurs = [this](QObject*) {
        // The same test as when saving, so that each position pushed is popped and none is popped
        // without a push.
        if (const cadre::Table* t = TableDeGenreParticipant(FGenre); t != nullptr && cadre::Handle(*t) != nullptr)
            XiDepiler(cadre::Handle(*t));
    };
    ListeParticipants->setGeometry(0, 5, largeur, fep::HauteurListe);
    // The buttons start at 5 + 300 + 5 = 310, and the client height below comes to 310 + 25 + 5 =
    // 340.
    const int32_t haut = 5 + fep::HauteurListe + 5;
    BtnValider = BoutonPlace(zone, "FicEdPrsBtnValider", "BtnValider", QRect(largeur - 75, haut, 75, 25));
    BtnFermer = BoutonPlace(zone, "FicEdPrsBtnFermer", "BtnFermer", QRect(largeur - 75 - 5 - 75, haut, 75, 25));
    DonnerRoleDialogue(*BtnFermer, TBoutonDialogue::Fermer);
    BtnFermer->OnClick = [this](QObject*) { done(ResultatMessage::Annuler); };
    DonnerRoleDialogue(*BtnValider, TBoutonDialogue::Valider);
    BtnValider->OnClick = [this](QObject*) {
        // Checked again here so that the handler cannot close with OK while MettreAJourValider has
        // the button disabled.
        if (BtnValider->isEnabled())
            done(ResultatMessage::OK);
    };
    SetClientWidth(largeur);
    SetClientHeight(haut + 25 + 5);
    // Comes last because it writes to both the list and BtnValider, which must exist by then.
    Rafraichir();
}

// Rows count from 1: with three records, row 3 reads FLignes[2] and row 4 gives 0. The lower bound
// is tested first, since a negative row cast to size_t would become huge.
uint32_t TFicheEditionPresidents::ParticipantDeLigne(int32_t ligne) const
{
    return ligne >= 1 && size_t(ligne) <= FLignes.size() ? FLignes[size_t(ligne - 1)] : 0;
}

// The inverse of ParticipantDeLigne; 0 means that the participant has no row.
int32_t TFicheEditionPresidents::LigneDeParticipant(uint32_t participant) const
{
    const auto i = std::find(FLignes.begin(), FLignes.end(), participant);
    return i == FLignes.end() ? 0 : int32_t(i - FLignes.begin()) + 1;
}

// The result is in ascending record number without duplicates, not in the order shown. Selected
// rows that lead to no record are left out.
std::vector<uint32_t> TFicheEditionPresidents::ParticipantsSelectionnes() const
{
    std::vector<uint32_t> choisis;
    for (int32_t i = 1; i <= ListeParticipants->NombreLignesSelectionnees(); ++i)
        if (const uint32_t p = ParticipantDeLigne(int32_t(ListeParticipants->LigneSelectionnee(i))); p != 0)
            choisis.push_back(p);
    std::sort(choisis.begin(), choisis.end());
    choisis.erase(std::unique(choisis.begin(), choisis.end()), choisis.end());
    return choisis;
}

// One council where the participant is busy is enough. With no council selected, everyone counts
// as free.
bool TFicheEditionPresidents::Occupe(uint32_t participant) const
{
    for (const uint32_t conseil : OccupationPlanningConseils().ConseilsSelectionnes)
        if (FMode == fep::S::President ? PresidentOccupeDansSession(conseil, participant)
                                  : ParticipantOccupe(conseil, FGenre, participant))
            return true;
    return false;
}

void TFicheEditionPresidents::CalculerLignes()
{
    const cadre::Table* table = TableDeGenreParticipant(FGenre);
    // The order of this index is the order of the rows, so a renamed record may change place.
    FLignes = table != nullptr ? cadre::NumerosDansIndex(*table, 3) : std::vector<uint32_t>{};
    if (FGenre == fep::GP::Eleve) {
        const uint32_t classe = fep::ClasseDeLaFiche();
        // Pupils are kept only when they belong to the class of the single council shown. Without
        // such a class the list is empty, and a record that cannot be read gives class 0 and is
        // dropped as well.
        std::erase_if(FLignes, [classe](uint32_t d) {
            return classe == 0 ||
                   cadre::SurArticle(TableEleveConseil, d, uint32_t{0},
                                     [](void* a) { return static_cast<const TEleveConseil*>(a)->Classe; }) != classe;
        });
    }
}

// The rows are computed before the list is told their number, as drawing looks them up in FLignes.
void TFicheEditionPresidents::Rafraichir()
{
    CalculerLignes();
    ListeParticipants->InitialiserLignes(int32_t(FLignes.size()), 2, 0);
    MettreAJourValider();
}

// A president must be free for all the selected councils, while other participants are accepted
// even when busy. For delegates one free pair suffices: if one is busy everywhere and another is
// free for one council, validation is enabled. With no council selected, delegates cannot be
// validated.
void TFicheEditionPresidents::MettreAJourValider()
{
    const std::vector<uint32_t> choisis = ParticipantsSelectionnes();
    bool valide = false;
    if (!choisis.empty() && !ModeConsultation()) {
        const std::vector<uint32_t>& conseils = OccupationPlanningConseils().ConseilsSelectionnes;
        if (FMode == fep::S::President)
            valide = !Occupe(choisis.front());
        else if (FMode == fep::S::Autres)
            valide = true;
        else
            // A delegate free for one of the councils at least.
            valide = std::any_of(choisis.begin(), choisis.end(), [&](uint32_t p) {
                return std::any_of(conseils.begin(), conseils.end(),
                                   [&](uint32_t c) { return !ParticipantOccupe(c, FGenre, p); });
            });
    }
    BtnValider->setEnabled(valide);
}

// The row is looked up only after FLignes has been rebuilt, because a creation or a new name can
// shift the rows. A participant without a row leaves nothing selected.
void TFicheEditionPresidents::SelectionnerParticipant(uint32_t participant)
{
    ListeParticipants->ViderSelection();
    CalculerLignes();
    ListeParticipants->InitialiserLignes(int32_t(FLignes.size()), 2, 0);
    if (const int32_t ligne = LigneDeParticipant(participant); ligne > 0)
        ListeParticipants->SelectionnerLigne(uint32_t(ligne));
    Rafraichir();
}

// Creates when participant is 0, otherwise renames. Answers false after telling the user when the
// name is blank or the table's function refuses it; in consultation it answers false silently.
bool TFicheEditionPresidents::ValiderNom(uint32_t participant, const std::string& texte)
{
    if (ModeConsultation())
        return false;
    const std::string nom = fep::Trimmer(texte);
    bool fait = false;
    if (!nom.empty()) {
        if (participant == 0) {
            switch (FGenre) {
            case fep::GP::President: fait = CreerPresidentConseil(nom); break;
            // A pupil needs a class, so creation is refused unless exactly one council is
            // selected.
            case fep::GP::Eleve: fait = fep::ClasseDeLaFiche() != 0 && CreerEleveConseil(nom, fep::ClasseDeLaFiche()); break;
            case fep::GP::ParentDEleve: fait = CreerParentDEleveConseil(nom); break;
            default: fait = CreerAutreParticipantConseil(nom); break;
            }
        } else if (LireParticipant(FGenre, participant)) {
            switch (FGenre) {
            case fep::GP::President: fait = RenommerPresidentConseilCourant(nom); break;
            case fep::GP::Eleve: fait = RenommerEleveConseilCourant(nom); break;
            case fep::GP::ParentDEleve: fait = RenommerParentDEleveConseilCourant(nom); break;
            default: fait = RenommerAutreParticipantConseilCourant(nom); break;
            }
        }
    }
    if (!fait) {
        fep::Refuser();
        return false;
    }
    MarquerBaseModifiee();
    // A created record has no number known here, so it is taken from the table's current position.
    // Nothing may move that table between the creation and this line.
    SelectionnerParticipant(XiNumeroCourant(cadre::Handle(*TableDeGenreParticipant(FGenre))));
    return true;
}

// Applies to other participants only, the one kind that has a function.
bool TFicheEditionPresidents::ValiderFonction(uint32_t participant, const std::string& texte)
{
    if (ModeConsultation() || FGenre != fep::GP::Autre)
        return false;
    const std::string fonction = fep::Trimmer(texte);
    // The conditions are evaluated in order: the record has to be read before the change, which
    // acts on the current record.
    if (fonction.empty() || !LireAutreParticipantConseil(participant) ||
        !ChangerFonctionAutreParticipantConseilCourant(fonction)) {
        fep::Refuser();
        return false;
    }
    MarquerBaseModifiee();
    SelectionnerParticipant(participant);
    return true;
}

// Unlike a name or a function, a refused civility shows no message; the row is just selected
// again.
void TFicheEditionPresidents::ChangerCivilite(uint32_t participant, uint32_t civilite)
{
    if (ModeConsultation() || !LireParticipant(FGenre, participant))
        return;
    bool fait = false;
    switch (FGenre) {
    case fep::GP::President: fait = ChangerCivilitePresidentConseilCourant(civilite); break;
    case fep::GP::ParentDEleve: fait = ChangerCiviliteParentDEleveConseilCourant(civilite); break;
    case fep::GP::Autre: fait = ChangerCiviliteAutreParticipantConseilCourant(civilite); break;
    // Pupils have no civility, so nothing is changed or marked for them.
    default: break;
    }
    if (fait)
        MarquerBaseModifiee();
    SelectionnerParticipant(participant);
}

// Sorts the selection into participants in use, which are kept and reported, and free ones, which
// are deleted after confirmation. With three selected and two in use, the message says that some
// are occupied and the question then names the third.
void TFicheEditionPresidents::SupprimerSelection()
{
    if (ModeConsultation())
        return;
    std::vector<uint32_t> utilises, libres;
    for (const uint32_t p : ParticipantsSelectionnes()) {
        if (!LireParticipant(FGenre, p))
            continue;
        bool utilise = false;
        switch (FGenre) {
        // Each of these tests concerns the record just read, so it must stay in the same turn of
        // the loop.
        case fep::GP::President: utilise = PresidentConseilCourantUtilise(); break;
        case fep::GP::Eleve: utilise = EleveConseilCourantUtilise(); break;
        case fep::GP::ParentDEleve: utilise = ParentDEleveConseilCourantUtilise(); break;
        default: utilise = AutreParticipantConseilCourantUtilise(); break;
        }
        (utilise ? utilises : libres).push_back(p);
    }
    if (!utilises.empty()) {
        std::string texte = TraduireCle("FicEdPrsSupImpossible");
        if (utilises.size() == 1)
            texte += NomDeParticipant(FGenre, utilises.front()) + " " + TraduireCle("FicEdPrsEstOccupe");
        else
            texte += TraduireCle(libres.empty() ? "FicEdPrsTousLesParticipantsOccupes" : "FicEdPrsCertainsParticipantsOccupes");
        AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0);
    }
    if (libres.empty())
        return;
    const std::string question =
        libres.size() == 1
            ? TraduireCle("FicEdPrsVoulezVousSupp") + " " + NomDeParticipant(FGenre, libres.front()) + "\u00a0?"
            : TraduireCle(utilises.empty() ? "FicEdPrsVoulezVousSuppSelection" : "FicEdPrsVoulezVousSuppLesAutres");
    // Any answer but yes leaves the records and the selection untouched.
    if (AfficherMessage(true, question, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return;
    bool fait = false;
    switch (FGenre) {
    // One president at most is selected, so the first is the whole list; the other kinds are
    // deleted as a list.
    case fep::GP::President: fait = LirePresidentConseil(libres.front()) && SupprimerPresidentConseilCourant(); break;
    case fep::GP::Eleve: fait = SupprimerElevesConseilDeListe(libres); break;
    case fep::GP::ParentDEleve: fait = SupprimerParentsDEleveConseilDeListe(libres); break;
    default: fait = SupprimerAutresParticipantsConseilDeListe(libres); break;
    }
    if (fait)
        MarquerBaseModifiee();
    // Done even when the deletion failed: the old row numbers may no longer match the rebuilt
    // list.
    ListeParticipants->ViderSelection();
    Rafraichir();
}

// Cancelling leaves choisis as it was. The selection is read from the sheet after it has closed,
// and an empty one answers false.
bool ChoisirParticipantsConseil(uint8_t mode, std::vector<uint32_t>& choisis)
{
    auto fiche = CreerFicheHabillee<TFicheEditionPresidents>(mode);
    if (fiche->AfficherModal() != ResultatMessage::OK)
        return false;
    choisis = fiche->ParticipantsSelectionnes();
    return !choisis.empty();
}

void InscrireFicEdPrs()
{
    VOK_UNITE_INSCRITE();
    // The section received serves directly as the sheet's mode, and the command itself is not
    // used.
    CrochetsDeLaCompositionConseils().ChoisirParticipantsConseil =
        [](uint8_t section, const TCommandeComposition&, std::vector<uint32_t>& choisis) {
            return ChoisirParticipantsConseil(section, choisis);
        };
}
