/*
 * Runs the settings page that edits one of nine lists, chosen by a kind from 0 to 8, and applies
 * changes straight to the open base. The constructor creates all controls, sets them up for the
 * kind, lets a service object fill the list, then places everything by hand. Deletions go through
 * one handler that branches on the kind and ends with a refill. Lookups, usage tests and deletions
 * share the table's current record, so a record is found again after a question box. For families
 * a second service fills the item list beside the first. Successful changes mark the base
 * modified.
 */
#include "settings/ui/FicSaisieParametresEnListe.h"

#include "absences/WinMotifAbsence.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "forecast/tables/WinModalite.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/courses/EtatsCours.h"
#include "model/records/Cours.h"
#include "model/records/WinRelationCoursRessource.h"
#include "forecast/tables/WinPonderation.h"
#include "datafile/Xi.h"
#include "model/courses/LibellesCours.h"
#include "model/records/Disciplines.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Niveaux.h"
#include "settings/GenresFamilles.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "model/records/Familles.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/Sites.h"
#include "settings/TablesSites.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GroupesParametres.h"
#include "settings/ui/ServicesListesParametres.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fic_saisie_parametres_en_liste {

// Heights in pixels. The title strip is taken out of the 390, so the list gets 390 - 24 = 366, or
// 341 when the DEP threshold row takes its 25.
constexpr int32_t HauteurListe = 390, HautListe = 24, HauteurSeuil = 25;

// Both members are keys, not texts: Titre is translated when the page is set up, Aide goes to the
// title panel as the help identifier. Use an empty string for none, not a null pointer, because
// Configurer reads the first character of both.
struct Genre {
    const char* Titre;
    const char* Aide;
};
// By kind; the families take the family kind's keys.
constexpr Genre Genres[] = {{"FicParamGenerauxAlternances", "MFicheAlternances"},
                            {"FicParamGenerauxPonderations", "MFichePonderations"},
                            {"FicParamGenerauxDisciplines", "MFicheDisciplines"},
                            {"FicParamGenerauxNiveaux", "MFicheNiveaux"},
                            {"FicParamGenerauxTitreModalite", "MFicheModalites"},
                            {"FicParamGenerauxMotifsDesAbsences", "MFicheMotifDAbsence"},
                            {"", ""},
                            {"FicParamGenerauxLibellesCours", ""},
                            {"", "MFicheSites"}};

// Reads the shared GenreFamilleListes at the time of the call, so that value has to be set before
// the page is built. A kind without a case here takes the teachers' keys.
Genre GenreFamille()
{
    switch (GenreFamilleListes) {
    case GenreFamille::Matiere: return {"FicParamGenerauxFamillesMatiere", "MFicheFamillesMatieres"};
    case GenreFamille::Eleve: return {"FicParamGenerauxFamillesEleve", "MFicheFamillesEleves"};
    case GenreFamille::Classe: return {"FicParamGenerauxFamillesClasse", "MFicheFamillesClasses"};
    default: return {"FicParamGenerauxFamillesProf", "MFicheFamillesProfesseurs"};
    }
}

// An unset hook counts as yes: the absence reasons are left out when a hook is installed and
// answers false.
bool VieScolaire()
{
    const auto& mode = CrochetsDApresChargement().ModeVieScolaire;
    return !mode || mode();
}

// For boxes with nothing to decide: the answer is dropped. Code that needs a yes calls
// AfficherMessage itself and compares the result.
void Message(const std::string& texte, int32_t boutons, int32_t genre = 0)
{
    AfficherMessage(true, texte, "", true, 0, boutons, genre);
}

} // namespace fic_saisie_parametres_en_liste
namespace fspl = fic_saisie_parametres_en_liste;

// AvecStatutDEP is tested against the kind as passed in, before a negative kind is resolved from
// the current tab. A page that takes its kind from the tab therefore goes without the DEP status,
// even when that kind is 5.
TFicheSaisieParametresEnListe::TFicheSaisieParametresEnListe(QWidget* owner, int32_t genreListe, bool avecStatutDEP)
    : TQxSkinFrame(owner), GenreListe(genreListe), AvecStatutDEP(avecStatutDEP && genreListe == 5)
{
    setObjectName(QStringLiteral("FicheSaisieParametresEnListe"));
    // A negative kind means "the kind of the current tab", so the window must have set
    // OngletCourant before it creates the page. Without a window or a tab the kind stays negative
    // and the page is built but not configured.
    if (GenreListe < 0)
        if (const TFicheParametresPrincipale* fiche = FicheParametresPrincipale();
            fiche != nullptr && fiche->OngletCourant != nullptr)
            GenreListe = fiche->OngletCourant->GenreListe;
    // Genres has nine entries, 0 to 8, and is indexed by the kind without another check, so a
    // larger kind is turned into "none" here.
    if (GenreListe > 8)
        GenreListe = -1;
    Construire();
    if (GenreListe >= 0)
        Configurer();
    // Comes last because the layout is measured from the list's columns, which the configuration
    // sets up.
    Disposer();
}

TFicheSaisieParametresEnListe::~TFicheSaisieParametresEnListe() = default;

// Creates the controls of all kinds, whichever one is shown, so the display and layout methods can
// use them without testing for null. They belong to the page through their Qt parents; Configurer
// then shows those the kind needs.
void TFicheSaisieParametresEnListe::Construire()
{
    PanelParamGeneraux = new QWidget(this);
    PanelParamGeneraux->setObjectName(QStringLiteral("PanelParamGeneraux"));

    LabelNbSemaines = new QLabel(TexteTraduit("FicParamGenerauxStrNbSemaines"), PanelParamGeneraux);
    LabelNbSemaines->setObjectName(QStringLiteral("LabelNbSemaines"));
    EditNombreSemaine = new TQxbsSkinEdit(PanelParamGeneraux);
    EditNombreSemaine->setObjectName(QStringLiteral("EditNombreSemaine"));
    // Three characters still allow numbers above the year's weeks, such as 100; the upper limit is
    // applied when Enter is pressed.
    EditNombreSemaine->setMaxLength(3);
    // Enter and loss of focus take different paths: Enter validates the number, while the filter
    // sees the focus leave and puts the stored number back.
    EditNombreSemaine->installEventFilter(this);
    connect(EditNombreSemaine, &QLineEdit::returnPressed, this, [this] { EditNombreSemaineValider(); });

    PanelListePreferences = new QWidget(PanelParamGeneraux);
    PanelListePreferences->setObjectName(QStringLiteral("PanelListePreferences"));
    TitreListePreferences = new TQxSkinPanelTitre(PanelListePreferences);
    TitreListePreferences->setObjectName(QStringLiteral("TitreListePreferences"));
    ListePreferences = new TQxSkinListe(PanelListePreferences);
    ListePreferences->setObjectName(QStringLiteral("ListePreferences"));
    ListePreferences->SetScrollBars(TScrollStyle::ssVertical);
    LabelSeuilDEP = new QLabel(TexteTraduit("FicParamGenerauxLabelSeuilDEP"), PanelListePreferences);
    LabelSeuilDEP->setObjectName(QStringLiteral("LabelSeuilDEP"));
    PanelSaisieSeuilDEP = new QLabel(PanelListePreferences);
    PanelSaisieSeuilDEP->setObjectName(QStringLiteral("PanelSaisieSeuilDEP"));
    PanelSaisieSeuilDEP->setFrameShape(QFrame::Panel);
    PanelSaisieSeuilDEP->setFrameShadow(QFrame::Sunken);
    PanelSaisieSeuilDEP->setAlignment(Qt::AlignCenter);
    // QLabel has no double-click signal, so the filter catches the event that opens the duration
    // entry.
    PanelSaisieSeuilDEP->installEventFilter(this);

    PanelListeComplementaire = new QWidget(PanelParamGeneraux);
    PanelListeComplementaire->setObjectName(QStringLiteral("PanelListeComplementaire"));
    ListeComplementaire = new TQxSkinListe(PanelListeComplementaire);
    ListeComplementaire->setObjectName(QStringLiteral("ListeComplementaire"));
    ListeComplementaire->SetScrollBars(TScrollStyle::ssVertical);

    BtnSupprimer = new TQxbsSkinButton(PanelParamGeneraux);
    BtnSupprimer->setObjectName(QStringLiteral("BtnSupprimer"));
    // A provisional caption: for the disciplines, AfficherBoutonSupprimer replaces it with the
    // translated text and the count. For the other kinds the button stays hidden.
    BtnSupprimer->SetCaption(QStringLiteral("Supprimer les disciplines sélectionnées et inutilisées"));
    BtnSupprimer->OnClick = [this](QObject*) { BtnSupprimerClick(); };

    const std::string nouveau = TraduireCle("WinConstNouveau");
    for (TQxSkinListe* liste : {ListePreferences, ListeComplementaire}) {
        liste->Liste()->LibelleCreationCourt = nouveau;
        liste->Liste()->LibelleCreationLong = nouveau;
    }
    if (!ModeConsultation())
        ListePreferences->SurSuppression = [this](QObject*) { ListePreferencesSurSuppression(); };
}

// Needs a kind from 0 to 8. The order matters: the list's shape and handlers first, then the
// service, its callbacks and its columns, and the fill last, so that the first fill already finds
// its SurRemplissage callback in place.
void TFicheSaisieParametresEnListe::Configurer()
{
    const bool consultation = ModeConsultation();
    TitreListePreferences->SetBoutonAide(false);
    PanelListeComplementaire->setVisible(GenreListe == 6);
    LabelNbSemaines->setVisible(GenreListe == 0);
    EditNombreSemaine->setVisible(GenreListe == 0);
    AfficherNombreSemaines();
    const bool seuil = GenreListe == 5 && AvecStatutDEP;
    LabelSeuilDEP->setVisible(seuil);
    PanelSaisieSeuilDEP->setVisible(seuil);
    AfficherSeuilDEP();

    BtnSupprimer->setVisible(GenreListe == 2);
    ListePreferences->SetNombreTris(0);
    const fspl::Genre cles = GenreListe == 6 ? fspl::GenreFamille() : fspl::Genres[GenreListe];
    TitreListePreferences->SetCaption(*cles.Titre != '\0' ? TexteTraduit(cles.Titre) : QString());
    TitreListePreferences->SetIdentifiantAide(cles.Aide);
    TitreListePreferences->SetBoutonAide(*cles.Aide != '\0');
    TVokStringList* liste = ListePreferences->Liste();
    liste->SetFixedCols(0);
    liste->SetFixedRows(seuil ? 3 : 2);
    ListePreferences->SurSelection = [this](QObject*) { GererSelectionParamGeneraux(); };
    // An entry that reached the end of the list goes on no more.
    ListePreferences->SurTerminerEdition = [](TVokCustomList*) { FixerEditionListesEnchainee(false); };
    TListOptions options = liste->Options();
    options = GenreListe == 1 ? TListOptions(options & ~goVertLine) : TListOptions(options | goVertLine);
    liste->SetOptions(options);

    // The absence reasons depend on the school-life mode. When it is off no service is created,
    // and the page stays with an empty list.
    const bool vieScolaire = GenreListe != 5 || fspl::VieScolaire();
    FService = vieScolaire ? CreerServiceListeParametres(GenreListe, *ListePreferences, AvecStatutDEP) : nullptr;
    if (FService != nullptr && FService->AvecParseur())
        ListePreferences->SurParseur = [this](QObject*, const std::string& texte) {
            return ListePreferencesSurParseur(texte);
        };
    liste->SetVokOptions(consultation ? TVokOptions{}
                                      : TVokOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification));
    if (consultation && GenreListe == 0) {
        EditNombreSemaine->setReadOnly(true);
        EditNombreSemaine->setEnabled(false);
    }
    // Without a service there is nothing to declare or fill. The event handlers test FService for
    // this case before they use it.
    if (FService == nullptr) {
        liste->InitialiserLignes(0, 0, 0);
        return;
    }
    if (GenreListe == 2)
        FService->SurRemplissage = [this] { AfficherBoutonSupprimer(); };
    // Of the services, the family one needs the second list. The lambda keeps a raw pointer into
    // FService, so FService must not be replaced while the complementary service is still in use.
    if (auto* familles = dynamic_cast<TServiceListeFamilles*>(FService.get())) {
        FServiceComplementaire = std::make_unique<TServiceListeSousFamilles>(
            *ListeComplementaire, [familles] { return familles->FamilleSelectionnee(); });
        TVokStringList* rubriques = ListeComplementaire->Liste();
        rubriques->SetFixedCols(0);
        rubriques->SetFixedRows(2);
        rubriques->SetOptions(TListOptions(rubriques->Options() | goVertLine));
        ListeComplementaire->SurTerminerEdition = [](TVokCustomList*) { FixerEditionListesEnchainee(false); };
        if (!consultation)
            ListeComplementaire->SurSuppression = [this](QObject*) { SupprimerSousFamilleSelectionnee(); };
        FServiceComplementaire->DeclarerColonnes(!consultation);
        // Set before the fill at the end, so that filling the families also fills the items of the
        // selected one.
        FService->SurRemplissage = [this] { RemplirSousFamilles(); };
        // The family typed stays selected, with its items.
        ListePreferences->SurTerminerEdition = [this, familles](TVokCustomList*) {
            // This handler replaces the one set earlier on the same list, so it has to clear the
            // chained-entry flag itself.
            FixerEditionListesEnchainee(false);
            if (familles->SelectionnerSaisie())
                GererSelectionParamGeneraux();
        };
    }
    FService->DeclarerColonnes(!consultation);
    liste->ShowVokHint = seuil;
    FService->Remplir(2);
}

// Places everything with fixed coordinates. For a plain list the panel is 24 + 366 = 390 high and
// starts at 28, so the page is 28 + 390 + 5 = 423 high; the disciplines' button sits at 423 and
// makes it 452. With the threshold row, the list ends at 365, the row starts at 370 and the panel
// is 393 high.
void TFicheSaisieParametresEnListe::Disposer()
{
    TVokStringList* liste = ListePreferences->Liste();
    int32_t largeurColonnes = 0;
    // One pixel is added per column. Columns of 120 and 60 give 121 + 61 = 182, to which the
    // scroll bar's width and 6 are added; the result is not allowed below 200.
    for (int32_t c = 0; c < liste->ColCount(); ++c)
        largeurColonnes += liste->LargeurColonneGrille(c) + 1;
    const int32_t largeur = std::max(200, largeurColonnes + TQxSkinListe::LargeurAscenseur() + 6);
    // isVisible is false for a child whose parents are not shown yet, as during construction, so
    // the second test is the one that counts then.
    const bool seuil = LabelSeuilDEP->isVisible() || (GenreListe == 5 && AvecStatutDEP);
    const int32_t hauteurListe = fspl::HauteurListe - fspl::HautListe - (seuil ? fspl::HauteurSeuil : 0);
    TitreListePreferences->setGeometry(0, 0, largeur, fspl::HautListe - 2);
    ListePreferences->setGeometry(0, fspl::HautListe, largeur, hauteurListe);
    int32_t bas = fspl::HautListe + hauteurListe;
    if (seuil) {
        LabelSeuilDEP->adjustSize();
        const int32_t y = bas + 5;
        LabelSeuilDEP->move(5, y + 3);
        PanelSaisieSeuilDEP->setGeometry(LabelSeuilDEP->geometry().right() + 5, y, 60, 20);
        bas = y + 20 + 3;
    }
    PanelListePreferences->setGeometry(5, 28, largeur, bas);
    if (GenreListe == 0) {
        // The weeks edit ends 2 pixels right of the end of the list's second column.
        const int32_t fin = liste->ColCount() >= 2 ? liste->LargeurColonneGrille(0) + liste->LargeurColonneGrille(1) + 2
                                                   : largeur;
        // The label's width is used just below, so it has to take its final size first.
        LabelNbSemaines->adjustSize();
        // The label whole, left of the edit: the edit goes right of it when the columns leave it no room.
        const int32_t x = std::max(5 + std::max(0, fin + 2 - 40), 5 + LabelNbSemaines->width() + 5);
        // With columns of 100 and 60, fin is 162 and the edit would start at 5 + 162 + 2 - 40 =
        // 129. A label 90 wide needs 100, so 129 stands and the label goes to 34. A label 150 wide
        // needs 160, so the edit moves to 160 and the label to 5.
        EditNombreSemaine->setGeometry(x, 3, 40, 21);
        LabelNbSemaines->move(x - LabelNbSemaines->width() - 5, 6);
    }
    int32_t droite = PanelListePreferences->geometry().right();
    if (GenreListe == 6) {
        PanelListeComplementaire->setGeometry(droite + 10, 28, 200 + TQxSkinListe::LargeurAscenseur() + 6, bas);
        ListeComplementaire->setGeometry(0, fspl::HautListe, PanelListeComplementaire->width(), hauteurListe);
        droite = PanelListeComplementaire->geometry().right();
    }
    int32_t hauteur = 28 + bas + 5;
    if (GenreListe == 2) {
        BtnSupprimer->setGeometry(10, hauteur, 330, 24);
        hauteur += 29;
    }
    PanelParamGeneraux->setGeometry(0, 0, droite + 5, hauteur);
    // The children are placed by hand, with no layout to report a size, so the minimum size is
    // what tells a container how much room the page needs.
    setMinimumSize(PanelParamGeneraux->size());
}

// Rewrites the edit from the stored number, which is also how refused or abandoned typing is
// undone.
void TFicheSaisieParametresEnListe::AfficherNombreSemaines()
{
    EditNombreSemaine->setText(QString::number(InfosBase().NombreSemaines));
}

// The threshold is stored as a fraction of a day: 0.25 * 1440 gives 360 minutes, six hours. The
// rounding removes the small error left when a number of minutes has been divided by 1440 and
// multiplied back.
void TFicheSaisieParametresEnListe::AfficherSeuilDEP()
{
    PanelSaisieSeuilDEP->setText(
        QString::fromStdString(TOutilDuree::MinutesEnHeuresEtMinutes(std::round(InfosBase().SeuilDEP * 1440))));
}

// Runs after a fill of the disciplines, since the count comes from their service. With another
// service, or none, the count is 0 and the button is disabled; it is also disabled in consultation
// mode.
void TFicheSaisieParametresEnListe::AfficherBoutonSupprimer()
{
    const auto* disciplines = dynamic_cast<const TServiceListeDisciplines*>(FService.get());
    const int32_t n = disciplines != nullptr ? disciplines->NombreInutilisees() : 0;
    BtnSupprimer->SetCaption(QString::fromStdString(TraduireCle("FicPrAppSupprimerLesDisciplinesInutilisees") + " " +
                                                    std::to_string(n) + " " + TraduireCle("FicPrAppenrouge")));
    BtnSupprimer->setEnabled(n != 0 && !ModeConsultation());
}

// One question covers the whole selection, unlike the list's own deletion, which asks for each
// record. Nothing happens while an entry is in progress.
void TFicheSaisieParametresEnListe::BtnSupprimerClick()
{
    if (GenreListe != 2 || FService == nullptr || ModeConsultation() || EntreeEnCours())
        return;
    if (AfficherMessage(true, TraduireCle("FicParamGenerauxSupprimerDisciplines"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 0)
        != ResultatMessage::Oui)
        return;
    // The numbers are copied out before the selection is cleared, because the loop below still
    // needs them.
    const std::vector<uint32_t> choisies = FService->EnregistrementsSelectionnes();
    ListePreferences->ViderSelection();
    bool supprimee = false;
    // A discipline that cannot be deleted is passed over without a message. One success is enough
    // to mark the base modified.
    for (uint32_t discipline : choisies)
        if (!DisciplineNonSupprimableDeNumero(discipline) && SupprimerDisciplineDeNumero(discipline))
            supprimee = true;
    if (supprimee)
        MarquerBaseModifiee();
    // Done even when nothing was deleted, so that the list and the button's count match the table
    // again.
    FService->Remplir(2);
}

// ---- The list's events -----------------------------------------------------------------------------------

void TFicheSaisieParametresEnListe::GererSelectionParamGeneraux()
{
    // The service takes the new selection first: the item list filled next asks it which family is
    // selected.
    if (FService != nullptr)
        FService->Selectionner();
    RemplirSousFamilles();
}

// Does nothing for kinds other than the families, so the selection handler can call it whatever
// the list.
void TFicheSaisieParametresEnListe::RemplirSousFamilles()
{
    const auto* familles = dynamic_cast<const TServiceListeFamilles*>(FService.get());
    if (familles == nullptr || FServiceComplementaire == nullptr)
        return;
    // An item belongs to a family, so with no family selected the creation option is withheld.
    const bool famille = familles->FamilleSelectionnee() != 0;
    ListeComplementaire->Liste()->SetVokOptions(
        ModeConsultation() ? TVokOptions{}
                           : TVokOptions((famille ? AvecCreation : 0) | AvecSuppression | AvecModification));
    FServiceComplementaire->Remplir(2);
}

// Deletes one family, even when it is in use, but the question then warns about it. The caller has
// already ruled out consultation mode.
void TFicheSaisieParametresEnListe::SupprimerFamilleSelectionnee()
{
    const auto* familles = dynamic_cast<const TServiceListeFamilles*>(FService.get());
    const uint32_t famille = familles != nullptr ? familles->FamilleSelectionnee() : 0;
    if (famille == 0 || !cadre::Chercher(TableFamille, famille))
        return;
    const std::string question = FamilleCouranteUtilisee() ? TraduireCle("FicPrAppAttentionFamilleUtilisees") + "\\crlf\\" +
                                                                 TraduireCle("FicPrAppVoulezVousVraimentLaSupprimer")
                                                           : TraduireCle("FicPrAppVoulezVousVraimentSupprimerCetteFamille");
    if (AfficherMessage(true, question, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) != ResultatMessage::Oui)
        return;
    // Read while the family still exists: the kind is needed after the deletion to look for a
    // replacement.
    const uint8_t genre = GenreDeFamille(famille);
    if (!cadre::Chercher(TableFamille, famille) || !SupprimerFamilleCourante(true))
        return;
    // Only the slots that showed it change.
    const uint32_t autre = FamilleDeGenreExiste(1, genre) ? FamilleCourante() : 0;
    // The hook receives the deleted family and another one of the same kind, or 0 when none is
    // left. Without a hook this step is skipped.
    if (const auto& remplacer = CrochetsDesFenetresParametres().RemplacerFamilleChoisie)
        remplacer(famille, autre);
    MarquerBaseModifiee();
}

void TFicheSaisieParametresEnListe::SupprimerSousFamilleSelectionnee()
{
    if (FServiceComplementaire == nullptr || ModeConsultation())
        return;
    // Several items may be selected, but the first one alone is deleted.
    const std::vector<uint32_t> choisies = FServiceComplementaire->EnregistrementsSelectionnes();
    if (choisies.empty() || !cadre::Chercher(TableSousFamille, choisies.front()))
        return;
    const std::string question =
        (SousFamilleCouranteUtilisee() ? TraduireCle("FicParametreGenerauxRefSousFamParRelation") + "\\crlf\\" : std::string()) +
        TraduireCle("FicParametreGenerauxSuppressionSousFamille");
    // The first argument follows the user's confirmation preference here, where the other
    // deletions pass true.
    if (AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, question, "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 0) != ResultatMessage::Oui)
        return;
    if (cadre::Chercher(TableSousFamille, choisies.front()) && SupprimerSousFamilleCourante(true))
        MarquerBaseModifiee();
    ListeComplementaire->ViderSelection();
    FServiceComplementaire->Remplir(2);
}

int32_t TFicheSaisieParametresEnListe::ListePreferencesSurParseur(const std::string& texte)
{
    return FService != nullptr ? FService->Parseur(texte) : -1;
}

// Branches on the kind. Cases that break, even after a refusal or a "no", end with the selection
// cleared and the list filled again; an unknown kind returns without touching either.
void TFicheSaisieParametresEnListe::ListePreferencesSurSuppression()
{
    if (FService == nullptr || ModeConsultation())
        return;
    switch (GenreListe) {
    case 0: SupprimerAlternancesSelectionnees(); break;
    case 1: {
        TSuppression s{&TablePonderation,
                       [] {
                           // Turns the weighting's usage flags into the two bits that
                           // SupprimerSelection expects. A default weighting also used in a course
                           // gives 1 | 2 = 3, and the default refusal is then the one shown,
                           // because bit 0 is tested first.
                           const uint16_t usage = UtilisationsPonderation(PonderationEstParDefaut | PonderationDansCours |
                                                                          PonderationDansRelationCoursRessource);
                           return (usage & PonderationEstParDefaut ? 1u : 0u) |
                                  (usage & (PonderationDansCours | PonderationDansRelationCoursRessource) ? 2u : 0u);
                       },
                       "FicPrAppSuppressionImpPondDefaut", "FicPrAppSuppressionImpPondUtilisee",
                       TraduireCle("FicPrAppConfirmerSuppression") + " " + TraduireCle("FicPrAppConfirmerSuppressionPonderation"),
                       [] { return SupprimerPonderation(false); }};
        // Tested before the usage, so a weighting that came from STSWEB is refused for that reason
        // even when it is also in use.
        s.Refus = []() -> const char* {
            const TPonderation* p = cadre::Article<TPonderation>(TablePonderation);
            return p != nullptr && p->DepuisSTSWEB != 0 ? "FicPrAppSupprImpossiblePonderationVenantDeSTSWEB" : nullptr;
        };
        SupprimerSelection(s);
        break;
    }
    case 5:
        SupprimerSelection({&TableMotifAbsence,
                            [] { return UsageMotifAbsence(UtilisationMotif::ParDefaut | UtilisationMotif::Absences); },
                            "WinAbsenceSuppressionImpossibleParDefaut", "WinAbsenceSuppressionImpossible",
                            TraduireCle("WinAbsenceConfirmerSuppression"), [] { return SupprimerMotifAbsenceCourant(false); }});
        break;
    case 7:
        SupprimerSelection({&TableLibelleCours, [] { return TesterSuppressionLibelleCours(3); },
                            "WinLibelleCoursSuppressionImpossibleParDefaut", "WinlibelleCoursSupprImpModUtilise",
                            TraduireCle("WinLibelleCoursConfirmerSuppression"),
                            [] { return SupprimerLibelleCoursCourant(false); }});
        break;
    case 2:
        // Disciplines report "in use" or nothing. Bit 0 is not raised, which is why the key for
        // the default refusal is left empty.
        SupprimerSelection({&TableDiscipline, [] { return DisciplineNonSupprimable() ? 2u : 0u; }, "",
                            "FicPrAppSupprImpDisUtilisee",
                            TraduireCle("FicPrAppConfirmerSuppression") + " " + TraduireCle("FicPrAppConfirmerSuppressionDiscipline"),
                            [] { return SupprimerDiscipline(false); }});
        break;
    case 3: SupprimerNiveauxSelectionnes(); break;
    case 4:
        SupprimerSelection({&TableModalite, [] { return uint32_t(UtilisationsModalite(ModaliteEstParDefaut | ModaliteDansCours)); },
                            "FicPrAppSupprImpModDefaut", "FicPrAppSupprImpModUtilise",
                            TraduireCle("FicPrAppConfirmerSuppression") + " " + TraduireCle("FicPrAppConfirmerSuppressionModalite"),
                            [] { return SupprimerModalite(false); }, "FicPrAppSuppressionImpossible"});
        break;
    case 6: SupprimerFamilleSelectionnee(); break;
    case 8: {
        // The first selected site only; the sites stay on exactly while more than one remains.
        const std::vector<uint32_t> sites = FService->EnregistrementsSelectionnes();
        if (sites.empty() || !cadre::Chercher(TableSite, sites.front()))
            break;
        // The default site is refused without a question; for another site, SupprimerSite is
        // called directly.
        if (EstSiteParDefaut())
            fspl::Message(TraduireCle("FicPrAppSuppressionImpossible"), BoutonsMessage::OK);
        else if (SupprimerSite(false)) {
            // Counted after the deletion: going from two sites to one gives 1 > 1, false, and
            // switches the sites off.
            ActiverGestionSites(NombreDeSites() > 1);
            MarquerBaseModifiee();
        }
        break;
    }
    default: return;
    }
    ListePreferences->ViderSelection();
    FService->Remplir(2);
}

// Handles the selected records one by one: find it, check for a refusal, check the usage, ask,
// then delete. A refusal or a "no" moves on to the next record and leaves the rest of the
// selection to be handled. FService must not be null here; the deletion handler has checked it.
void TFicheSaisieParametresEnListe::SupprimerSelection(const TSuppression& suppression)
{
    // A description gives either a table or its own Chercher. Chercher wins when set, and Table
    // may then be null, as for the alternations.
    const auto chercher = [&suppression](uint32_t numero) {
        return suppression.Chercher ? suppression.Chercher(numero) : cadre::Chercher(*suppression.Table, numero);
    };
    for (uint32_t numero : FService->EnregistrementsSelectionnes()) {
        if (!chercher(numero))
            continue;
        const std::string titre = *suppression.CleTitreRefus != '\0' ? TraduireCle(suppression.CleTitreRefus) : "";
        // Refus and Usage take no record number: they look at the current record, so they depend
        // on the search just above.
        if (const char* refus = suppression.Refus ? suppression.Refus() : nullptr) {
            AfficherMessage(true, TraduireCle(refus), titre, true, 0, BoutonsMessage::OK, 0);
            continue;
        }
        // Bit 0: a default record; bit 1: a record in use.
        const uint32_t usage = suppression.Usage();
        if (usage & 1u) {
            AfficherMessage(true, TraduireCle(suppression.CleParDefaut), titre, true, 0, BoutonsMessage::OK, 0);
            continue;
        }
        if (usage & 2u) {
            AfficherMessage(true, TraduireCle(suppression.CleUtilise), titre, true, 0, BoutonsMessage::OK, 0);
            continue;
        }
        if (AfficherMessage(true, suppression.Confirmation, "", true, 0,
                            BoutonsMessage::Oui | BoutonsMessage::Non, 0)
            != ResultatMessage::Oui)
            continue;
        // The record is found again because the checks and the question box may have moved the
        // table's current record since the first search, and Supprimer deletes the current one.
        if (chercher(numero) && suppression.Supprimer())
            MarquerBaseModifiee();
    }
}

// The alternations are reached through their own handle, not through a cadre table, hence the null
// table and the Chercher below. Usage answers 0 because Refus covers all the reasons for not
// deleting one.
void TFicheSaisieParametresEnListe::SupprimerAlternancesSelectionnees()
{
    TSuppression s{nullptr, [] { return 0u; }, "", "",
                   TraduireCle("FicPrAppConfirmerSuppressionAlternance"), [] { return SupprimerAlternanceCourante(false); },
                   "FicPrAppSuppressionImpossible"};
    s.Chercher = [](uint32_t a) {
        TAlternance* h = HandleAlternances();
        return h != nullptr && XiLireArticle(h, a);
    };
    // In this order; the current course is put back after the walks.
    s.Refus = []() -> const char* {
        // Kept in a local because the checks below search for this number in other tables.
        const uint32_t a = AlternanceCourante();
        XiPositionGuard gardeCours(TableCoursCourante());
        if (EstAlternanceProtegee())
            return "FicPrAppAlternanceParDefaut";
        if (AlternanceCouranteLieeAPeriodeCloturee())
            return "FicPrAppAlternanceLieeAPeriodeCloturee";
        if (AlternanceSurCalendrierCloture(a))
            return "FicPrAppAlternanceLieeACoursCloturee";
        if (!TextePeriodesAlternanceCourante().empty())
            return "FicPrAppAlternanceAffecteePeriode";
        const bool relation = cadre::Parcourir(TableRelationCoursRessource, 0, [a] {
            return cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource)->Alternance == a;
        });
        // The callback answers 1 for a course, so a result other than 0 means that at least one
        // course uses the alternation. The courses are not walked when a course-resource relation
        // already does.
        if (relation || ParcourirCoursDAlternance(a, [] { return 1; }) != 0)
            return "FicPrAppAlternanceUtilisee";
        return nullptr;
    };
    SupprimerSelection(s);
}

// Has its own loop because a level in use may still be deleted, with a warning added to the
// question; SupprimerSelection would refuse it. The default level is refused.
void TFicheSaisieParametresEnListe::SupprimerNiveauxSelectionnes()
{
    for (uint32_t niveau : FService->EnregistrementsSelectionnes()) {
        if (!cadre::Chercher(TableNiveau, niveau))
            continue;
        if (NiveauCourantParDefaut()) {
            fspl::Message(TraduireCle("FicPrAppSuppressionNiveauImpossible"), BoutonsMessage::OK);
            continue;
        }
        using namespace UtilisationNiveau;
        const bool utilise = NiveauCourantUtilise(MEF | Classes | Groupes | StructuresPRV) != 0;
        const std::string question = (utilise ? TraduireCle("FicPrAppNiveauUtilise") + "\\crlf\\" : std::string()) +
                                     TraduireCle("FicPrAppConfirmerSuppression") + " " +
                                     TraduireCle("FicPrAppConfirmerSuppressionNiveau");
        if (AfficherMessage(true, question, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) != ResultatMessage::Oui)
            continue;
        if (cadre::Chercher(TableNiveau, niveau) && SupprimerNiveauCourant(false))
            MarquerBaseModifiee();
    }
}

// ---- The number of weeks and the DEP threshold -----------------------------------------------------------

void TFicheSaisieParametresEnListe::EditNombreSemaineValider()
{
    // Called on Enter. Empty text is left alone, text that is not a number is replaced by the
    // stored value, and 0 is refused with a message. The rest is brought into range: 36 stays 36,
    // while 60 and -3 both become 52.
    if (ModeConsultation() || EditNombreSemaine->isReadOnly())
        return;
    const QString texte = EditNombreSemaine->text().trimmed();
    if (texte.isEmpty())
        return;
    bool nombre = false;
    int32_t v = texte.toInt(&nombre);
    if (!nombre) {
        AfficherNombreSemaines();
        return;
    }
    if (v == 0) {
        fspl::Message(TraduireCle("FicParamGenerauxLeNombreSemainesSup0"), BoutonsMessage::OK);
        AfficherNombreSemaines();
        return;
    }
    if (v >= 53 || v < 0)
        v = 52;
    // Compared before the value is overwritten. With 52 stored, typing 99 gives 52 again: the edit
    // is corrected, but nothing is recomputed and the base is not marked.
    const bool change = InfosBase().NombreSemaines != v;
    InfosBase().NombreSemaines = v;
    AfficherNombreSemaines();
    if (!change)
        return;
    fspl::Message(TraduireCle("FicParamGenerauxActualisationDesNumerateurs"), BoutonsMessage::OK, 3);
    // The numerators come before the refill, so that the list shows the new ones. The resources
    // are marked for update because the week count has changed.
    RecalculerNumerateursAlternances(uint32_t(v));
    if (FService != nullptr)
        FService->Remplir(2);
    MarquerToutesLesRessourcesAMettreAJour();
    MarquerBaseModifiee();
    EditNombreSemaine->setFocus(Qt::OtherFocusReason);
}

// Leaving the edit drops what was typed: the number is stored on Enter, not on loss of focus.
void TFicheSaisieParametresEnListe::EditNombreSemaineExit()
{
    AfficherNombreSemaines();
}

void TFicheSaisieParametresEnListe::PanelSaisieSeuilDEPDblClick()
{
    if (ModeConsultation())
        return;
    // The page may be destroyed while the duration entry is open, so this pointer is tested before
    // a member is used again.
    const QPointer<TFicheSaisieParametresEnListe> page(this);
    const int32_t avant = int32_t(std::lround(InfosBase().SeuilDEP * 1440));
    // The entry goes up to 23 h 59, so a stored threshold of a whole day, 1440 minutes, is offered
    // as 1439.
    int32_t minutes = std::clamp(avant, 0, 1439);
    const bool valide = SaisirDuree(PanelSaisieSeuilDEP->parentWidget(), PanelSaisieSeuilDEP->geometry(), true, false,
                                    false, 0, 0, 1439, minutes);
    if (page.isNull() || !valide || minutes == avant)
        return;
    // Back to a fraction of a day: 90 minutes become 90 / 1440.0 = 0.0625. The divisor is a
    // floating-point number because an integer division would give 0.
    InfosBase().SeuilDEP = std::clamp(minutes, 0, 1439) / 1440.0;
    MarquerBaseModifiee();
    AfficherSeuilDEP();
}

// The double click is consumed here. The loss of focus is passed on after its handling, so that
// the edit can still process it.
bool TFicheSaisieParametresEnListe::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == PanelSaisieSeuilDEP && e->type() == QEvent::MouseButtonDblClick) {
        PanelSaisieSeuilDEPDblClick();
        return true;
    }
    if (objet == EditNombreSemaine && e->type() == QEvent::FocusOut)
        EditNombreSemaineExit();
    return TQxSkinFrame::eventFilter(objet, e);
}

// ---- The alternations' numerators --------------------------------------------------------------------------

void RecalculerNumerateursAlternances(uint32_t n)
{
    struct Regle {
        const char* Cle;
        uint32_t (*Numerateur)(uint32_t n);
    };
    // Integer divisions that round up or down. For n = 11, Q1 and Q2 both give 6, T1, T2 and T3
    // give 4, 4 and 3, which add up to 11, and S1 and S2 give 6 and 5. The pairs are sums: T12 is
    // 8, T13 and T23 are 7.
    static constexpr Regle Regles[] = {
        {"FicParamGenerauxH", [](uint32_t n) { return n; }},
        {"FicParamGenerauxQ", [](uint32_t n) { return (n + 1) / 2; }},
        {"FicParamGenerauxQ1", [](uint32_t n) { return (n + 1) / 2; }},
        // Q2 as Q1, not n div 2.
        {"FicParamGenerauxQ2", [](uint32_t n) { return (n + 1) / 2; }},
        {"FicParamGenerauxT1", [](uint32_t n) { return (n + 2) / 3; }},
        {"FicParamGenerauxT2", [](uint32_t n) { return (n + 1) / 3; }},
        {"FicParamGenerauxT3", [](uint32_t n) { return n / 3; }},
        {"FicParamGenerauxT12", [](uint32_t n) { return (n + 2) / 3 + (n + 1) / 3; }},
        {"FicParamGenerauxT13", [](uint32_t n) { return (n + 2) / 3 + n / 3; }},
        {"FicParamGenerauxT23", [](uint32_t n) { return (n + 1) / 3 + n / 3; }},
        {"FicParamGenerauxS1", [](uint32_t n) { return (n + 1) / 2; }},
        {"FicParamGenerauxS2", [](uint32_t n) { return n / 2; }},
    };
    // The walk keeps the table's current record.
    ParcourirAlternances(3, [n] {
        // Compared with the translated codes, so an alternation is recognised by its code in the
        // language in use. One with another code keeps the default computed below.
        const std::string code = CodeAlternanceCourante();
        const uint32_t actuel = NumerateurAlternance(AlternanceCourante());
        // An alternation without a rule keeps its numerator, capped at the number of weeks: 20
        // becomes 18 when n is 18 and stays 20 when n is 36.
        uint32_t nouveau = n < actuel ? n : actuel;
        for (const Regle& r : Regles)
            if (code == TraduireCle(r.Cle)) {
                nouveau = r.Numerateur(n);
                break;
            }
        if (nouveau != actuel)
            ModifierNumerateurAlternanceCourante(nouveau);
        return 0;
    });
}

// ---- The DEP categories in a dialog box ---------------------------------------------------------------------

bool SaisirStatutDEP()
{
    // The page itself is not shown: it owns the list and its service while its panel is lent to
    // the box. It is declared before the box, so it is destroyed after it.
    auto page = std::make_unique<TFicheSaisieParametresEnListe>(nullptr, 5, true);
    QWidget* panneau = page->PanelListePreferences;
    // Taken before the panel enters the box's layout, which may resize it.
    const QSize taille = panneau->size();
    const auto boite = std::make_unique<TQxSkinBoiteDeDialogue>(nullptr, TQxBDBoutons{QxBFermer},
                                                                TexteTraduit("FicParamGenerauxStatutDEP"), nullptr);
    auto* disposition = new QVBoxLayout(boite->PanneauClient());
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(panneau);
    boite->SetClientWidth(taille.width());
    boite->SetClientHeight(taille.height());
    const bool confirme = boite->Executer() == 1;
    // The panel goes back to its page before the box goes.
    disposition->removeWidget(panneau);
    // removeWidget takes the panel out of the layout but leaves it a child of the box. Without
    // this new parent the box would delete it while the page still points to it.
    panneau->setParent(page->PanelParamGeneraux);
    return confirme;
}

// Registers the page under its class name so that the window can create it by name. The factory
// passes an owner and no kind, and the owner, when there is one, deletes the page as its Qt
// parent.
void InscrireFicheSaisieParametresEnListe()
{
    VOK_UNITE_INSCRITE();
    InscrireClassePageParametre("TFicheSaisieParametresEnListe",
                                [](QWidget* proprietaire) -> QWidget* { return new TFicheSaisieParametresEnListe(proprietaire); });
}
