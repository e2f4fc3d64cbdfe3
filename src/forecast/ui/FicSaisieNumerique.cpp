/*
 * One integer is typed in a small modal window whose title, label, limits and entry control follow
 * a kind from 0 to 7. SaisirValeurNumerique configures the window, runs it and copies its value
 * back; inside, PanelApportClick opens the entry and replaces FValeur once the input is accepted.
 * Durations are held in whole minutes and become fractions of a day for the duration tools and the
 * teacher records. The selection functions at the end wrap the window for teachers and subjects,
 * and InscrireFicSaisieNumerique plugs them into the callers' hooks.
 */
#include "forecast/ui/FicSaisieNumerique.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <cmath>

namespace fic_saisie_numerique {

namespace G = GenreValeurNumerique;

struct TCles {
    const char* Titre;
    const char* Libelle;
};
// Indexed by the kind itself, so the rows must stay in the order of GenreValeurNumerique: kind 4,
// DureeRencontre, reads the fifth row.
constexpr TCles Cles[8] = {{"FicSaisieNumeriqueSaisieApport", "FicSaisieNumeriqueApport"},
                           {"FicSaisieNumeriqueDureeSaisieEffectif", "FicSaisieNumeriqueSaisieEffectif"},
                           {"FicSaisieNumeriqueDureeSaisieEchelon", "FicSaisieNumeriqueSaisieEchelon"},
                           {"FicSaisieNumeriqueSaisieDecharge", "FicSaisieNumeriqueDecharge"},
                           {"FicSaisieNumeriqueSaisieDureeRencontre", "FicSaisieNumeriqueDuree"},
                           {"FicSaisieNumeriqueSaisieDuree", "FicSaisieNumeriqueDuree"},
                           {"FicSaisieNumeriqueDureeSaisieEffectifParGroupe", "FicSaisieNumeriqueSaisieEffectifParGroupe"},
                           {"FicSaisieNumeriqueDureeSaisieEffectifParClasse", "FicSaisieNumeriqueSaisieEffectifParClasse"}};

// These kinds keep minutes in FValeur and use the duration entry. DureeRencontre is left out
// although it is a length of time: it is typed and checked as a plain integer.
bool EstDuree(uint8_t genre) { return genre == G::Apport || genre == G::Decharge || genre == G::Duree; }

// Two digits are enough for a step up to 11 or a meeting up to 30; the other integer kinds reach
// 999.
int32_t LongueurTexte(uint8_t genre)
{
    return genre == G::Echelon || genre == G::DureeRencontre ? 2 : 3;
}

// Takes digits only, so a sign, a space or a decimal point is refused, and valeur is then left as
// it was. The limit of nine digits keeps std::stoi from overflowing, since 999999999 is below
// 2147483647.
bool Entier(const std::string& texte, int32_t& valeur)
{
    if (texte.empty() || texte.size() > 9)
        return false;
    for (char c : texte)
        if (c < '0' || c > '9')
            return false;
    valeur = std::stoi(texte);
    return true;
}

void Informer(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0);
}

} // namespace fic_saisie_numerique
namespace fsn = fic_saisie_numerique;

TFicheFenetreSaisie::TFicheFenetreSaisie(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheFenetreSaisie"));
    QWidget* zone = ZoneClient();
    LabelAffecter = new QLabel(QStringLiteral("Saisie :"), zone);
    LabelAffecter->setObjectName(QStringLiteral("LabelAffecter"));
    PanelApport = ControleNomme<TQxbsSkinPanelEdit>(zone, "PanelApport");
    PanelApport->SetAlignment(TAlignment::taRightJustify);
    PanelApport->installEventFilter(this);
    BtnValider = ControleNomme<TQxbsSkinButton>(zone, "BtnValider");
    // Its click gives it the focus itself (TQxbsSkinButton), after the filter below has ended the entry.
    BtnValider->setFocusPolicy(Qt::TabFocus);
    BtnValider->installEventFilter(this);
    BtnValider->OnClick = [this](QObject*) { done(ResultatSaisieValidee); };
    BtnAnnuler = ControleNomme<TQxbsSkinButton>(zone, "BtnAnnuler");
    BtnAnnuler->OnClick = [this](QObject*) { done(ResultatSaisieAnnulee); };
    SetClientWidth(250);
    SetClientHeight(80);
    LabelAffecter->setGeometry(10, 12, 130, 20);
    PanelApport->setGeometry(145, 10, 95, 22);
    BtnValider->setGeometry(40, 46, 90, 24);
    BtnAnnuler->setGeometry(140, 46, 90, 24);
    Configurer(0, 0);
}

void TFicheFenetreSaisie::Configurer(uint8_t genre, int32_t valeur)
{
    FGenre = genre;
    FValeur = valeur;
    Afficher();
}

// A duration of 90 minutes becomes 90 / 1440 = 0.0625 day before DureeEnChaine formats it. A step
// of zero or less means no step and gives an empty text.
QString TFicheFenetreSaisie::TexteValeur() const
{
    if (fsn::EstDuree(FGenre))
        return QString::fromStdString(TOutilDuree::DureeEnChaine(TypeDuree{FValeur / 1440.0}));
    if (FGenre == GenreValeurNumerique::Echelon && FValeur <= 0)
        return {};
    return QString::number(FValeur);
}

void TFicheFenetreSaisie::Afficher()
{
    // A kind outside the key table leaves the title and label as they are rather than read past
    // the end of Cles.
    if (FGenre < 8) {
        SetCaption(TexteTraduit(fsn::Cles[FGenre].Titre));
        LabelAffecter->setText(TexteTraduit(fsn::Cles[FGenre].Libelle));
    }
    PanelApport->SetCaption(TexteValeur() + QStringLiteral(" "));
    BtnValider->SetCaption(TexteTraduit("FicSaisieNumeriqueValider"));
    BtnAnnuler->SetCaption(TexteTraduit("FicSaisieNumeriqueAnnuler"));
}

void TFicheFenetreSaisie::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    Afficher();
    // The entry opens as soon as the window is shown.
    if (FPremiereActivation) {
        FPremiereActivation = false;
        // The zero delay lets this show event finish first, and the entry then opens from the
        // event loop. The flag is already cleared, so a later show event does not open it again.
        QTimer::singleShot(0, this, [this] { PanelApportClick(); });
    }
}

bool TFicheFenetreSaisie::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == PanelApport && evenement->type() == QEvent::MouseButtonPress) {
        PanelApportClick();
        return true;
    }
    // The value still being typed is the one « Valider » takes: its entry ends as its Enter key ends it, before
    // the button takes the focus (leaving a duration's entry would cancel it).
    if (objet == BtnValider && evenement->type() == QEvent::MouseButtonPress && EntreeEnCours())
        TerminerSaisieEnCours(false);
    return TQxSkinFormArrondie::eventFilter(objet, evenement);
}

bool TFicheFenetreSaisie::AccepterTexte(const std::string& texte)
{
    namespace G = GenreValeurNumerique;
    int32_t v = 0;
    // The empty step has to be handled before Entier, which refuses an empty text; -1 stands for
    // no step.
    if (FGenre == G::Echelon && texte.empty()) {
        FValeur = -1;
        return true;
    }
    if (!fsn::Entier(texte, v)) {
        fsn::Informer(TraduireCle("FicSaisieNumeriqueFormatNonValide"));
        return false;
    }
    // A step out of range is not refused: after the message it becomes 1 and is accepted, so 0 and
    // 15 both give 1.
    if (FGenre == G::Echelon && (v < 1 || v > 11)) {
        fsn::Informer("Les echelons sont compris entre 1 et 11");
        v = 1;
    }
    // Here the text is refused and FValeur keeps its previous value: 2 and 31 fail, 3 and 30 pass.
    if (FGenre == G::DureeRencontre && (v < 3 || v > 30)) {
        fsn::Informer(TraduireCle("FicSaisieNumeriqueDureeRencontreHorsValeurs"));
        return false;
    }
    FValeur = v;
    return true;
}

bool TFicheFenetreSaisie::PanelApportClick()
{
    namespace G = GenreValeurNumerique;
    if (FGenre > 7)
        return false;
    QRect zone = PanelApport->rect();
    PanelApport->ZoneEdition(0, zone);
    bool accepte = false;
    if (fsn::EstDuree(FGenre)) {
        const bool duree = FGenre == G::Duree;
        TypeDuree d{FValeur / 1440.0};
        // Limits in minutes: 10 to 480 (8 hours) for Duree, 0 to 5940 (99 hours) for Apport and
        // Decharge.
        const double minimum = duree ? 10 : 0, maximum = duree ? 480 : 5940;
        if (SaisirDureeJours(PanelApport, zone, true, duree ? false : !SaisieDureesEnMinutes(), 0,
                             TypeDuree{minimum / 1440.0}, TypeDuree{maximum / 1440.0}, d)) {
            // The days come back as a floating-point number, so the minutes are rounded rather
            // than cut: 89.9999 gives 90, not 89.
            FValeur = int32_t(std::lround(std::clamp(d.Valeur * 1440.0, minimum, maximum)));
            accepte = true;
        }
    } else {
        // An absent step is offered as 1, the lowest valid one, rather than as -1.
        std::string texte = FGenre == G::Echelon && FValeur <= 0 ? std::string("1") : std::to_string(FValeur);
        TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
        if (SaisirTexte(PanelApport, TypeDonnee::Texte, zone, fsn::LongueurTexte(FGenre), true, false, false,
                        ToucheValidationRetour, finale, texte))
            accepte = AccepterTexte(texte);
    }
    BtnValider->setEnabled(true);
    if (accepte) {
        Afficher();
        BtnValider->setFocus();
    }
    return accepte;
}

int32_t SaisirValeurNumerique(uint8_t genre, int32_t& valeur)
{
    TFicheFenetreSaisie fiche(QApplication::activeWindow());
    fiche.Configurer(genre, valeur);
    const int32_t resultat = fiche.AfficherModal();
    // Copied back whichever button closed the window, so the caller must test the result before
    // using valeur: after a cancel it may hold a value accepted in the entry.
    valeur = fiche.Valeur();
    return resultat;
}

namespace fic_saisie_numerique {

// An Edit menu entry on the selection of a list kind: the value `lire` gives of its first record offered in the
// entry window of kind `genre`, the typed value given to every selected record by `modifier` (true when a record
// changed).
void SaisirPourLaSelection(uint8_t genreListe, const cadre::Table& table, uint8_t genre,
                           const std::function<int32_t(uint32_t)>& lire,
                           const std::function<bool(TListeCardinaux&, int32_t)>& modifier)
{
    if (cadre::ModeConsultation())
        return;
    TListeCardinaux& selection = InfosGenre(genreListe).Selection;
    if (selection.Nombre == 0)
        return;
    int32_t valeur = lire(selection.Elements[0]);
    // The mode is tested again because the modal window has run since the first test.
    if (SaisirValeurNumerique(genre, valeur) != ResultatSaisieValidee || cadre::ModeConsultation())
        return;
    // The modifier gets its list by non-const reference; working on a copy keeps the displayed
    // selection out of its reach.
    TListeCardinauxTemporaire liste;
    CopierListeCardinaux(selection, liste.L);
    XiPositionGuard garde(cadre::Handle(table));
    if (modifier(liste.L, valeur)) {
        MarquerBaseModifiee();
        ActualiserAffichages(true, false, false, 0);
    }
}

// The contribution of the selected teachers (in minutes in the window): the first one's service offered.
void AffecterApportSelection()
{
    SaisirPourLaSelection(
        0, TableProfesseur, G::Apport,
        [](uint32_t professeur) {
            const double service = cadre::SurArticle(TableProfesseur, professeur, 0.0, [](void* a) {
                return static_cast<TProfesseur*>(a)->QuotiteService;
            });
            // QuotiteService is a fraction of a day: 0.75 is offered as 1080 minutes, and the
            // modifier below divides by 1440 to go back.
            return int32_t(std::lround(service * 1440.0));
        },
        [](TListeCardinaux& liste, int32_t minutes) { return ModifierQuotiteTableauProfesseurs(liste, minutes / 1440.0); });
}

// The students per group of the selected subjects: the first one's offered.
void ModifierElevesParGroupe()
{
    SaisirPourLaSelection(
        1, TableMatiere, G::EffectifParGroupe,
        [](uint32_t matiere) {
            return cadre::SurArticle(TableMatiere, matiere, 0,
                                     [](void* a) { return static_cast<TMatiere*>(a)->EffectifParGroupe; });
        },
        ModifierEffectifParGroupeDesMatieres);
}

} // namespace fic_saisie_numerique

// The struct holds references to std::function objects, so each assignment fills the caller's own
// hook even though attendues is const. The two resource hooks return true only for a validated
// window, but valeur is written in both cases.
void InscrireFicSaisieNumerique(const TSaisiesNumeriquesAttendues& attendues)
{
    VOK_UNITE_INSCRITE();
    attendues.EffectifRessources = [](int32_t& valeur) {
        return SaisirValeurNumerique(GenreValeurNumerique::Effectif, valeur) == ResultatSaisieValidee;
    };
    attendues.EchelonRessources = [](int32_t& valeur) {
        return SaisirValeurNumerique(GenreValeurNumerique::Echelon, valeur) == ResultatSaisieValidee;
    };
    attendues.AffecterApport = fsn::AffecterApportSelection;
    attendues.ModifierElevesParGroupeMatiere = fsn::ModifierElevesParGroupe;
}
