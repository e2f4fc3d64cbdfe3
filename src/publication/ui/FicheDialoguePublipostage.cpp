/*
 * Asks how a mailing goes out, by print with an email copy or by email first, and runs long work
 * under a wait window. PreparerDialoguePublipostage sets the two choices before the dialog is
 * shown, and EnvoiParEmailSeulement reads the answer afterwards. The ExecuterSousPatienceSkin
 * functions all go through SousPatience, directly or by way of Compter. It keeps two shared
 * pointers, the current window and the progress interface published to the work, and puts both
 * back at the end so that calls can nest.
 */
#include "publication/ui/FicheDialoguePublipostage.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/waits/QxPatience.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "publication/ui/ControlesPublication.h"

#include <QtGui/QShowEvent>

#include <memory>

namespace fiche_dialogue_publipostage {

TQxbsSkinButton* Bouton(QWidget* parent, const char* nom, const char* texte, const QRect& place, int32_t resultat)
{
    auto* b = PlacerControle<TQxbsSkinButton>(parent, nom, place);
    b->SetCaption(QString::fromUtf8(texte));
    b->SetModalResult(resultat);
    return b;
}

// The texts of the two items by kind of addressee: the copy mailed, then the mail to those who want it.
struct TextesChoix {
    const char* Double;
    const char* Mail;
};
constexpr TextesChoix Melanges{"FicDialoguePublipostageImprimerMailDoubleDestinataires",
                               "FicDialoguePublipostageImprimerMailDestinataires"};
// Indexed by the kind of addressee, 0 teachers, 1 guardians, 2 students, so the order of the rows
// matters.
constexpr TextesChoix ParGenre[] = {
    {"FicDialoguePublipostageImprimerMailDoubleProfesseurs", "FicDialoguePublipostageImprimerMailProfesseurs"},
    {"FicDialoguePublipostageImprimerMailDoubleResponsables", "FicDialoguePublipostageImprimerMailResponsables"},
    {"FicDialoguePublipostageImprimerMailDoubleEleves", "FicDialoguePublipostageImprimerMailEleves"},
};

// Set when the caller asks for publication; otherwise it keeps the outer value, while GFenetre
// follows each window.
IPatience* GPatienceCourante = nullptr;
TQxSkinPatience* GFenetre = nullptr;

// The window shown for the work and hidden after it, thrown or not; the work may read it as the current one.
void SousPatience(const std::string& message, TQxPatienceOptions options, bool publier,
                  const std::function<void(IPatience&)>& travail)
{
    TQxSkinPatience fenetre(message, options, SkinDeLApplication());
    // Declared after fenetre, so destroyed before it: the pointers go back and the window is
    // hidden while it still exists, even when the work throws. With B run inside A, the end of B
    // makes A current again, and the end of A restores what stood before.
    struct Fin {
        TQxSkinPatience& Fenetre;
        TQxSkinPatience* Precedente;
        IPatience* PrecedentePubliee;
        ~Fin()
        {
            GPatienceCourante = PrecedentePubliee;
            GFenetre = Precedente;
            Fenetre.Masquer();
        }
    } fin{fenetre, GFenetre, GPatienceCourante};
    // Both pointers are set before the window is shown and the work starts, so the work finds them
    // ready.
    GFenetre = &fenetre;
    if (publier)
        GPatienceCourante = &fenetre;
    fenetre.Afficher();
    travail(fenetre);
}

// Steps r = nombre down to 1, the bar set to r at every tenth.
void Compter(const std::string& message, uint32_t nombre, const std::function<void()>& etape)
{
    // Not published: PatienceSkinCourante keeps its former value during the steps, though
    // FenetrePatienceSkin gives this window.
    SousPatience(message, QxPODecroissant | QxPOChiffreProgression, false, [&](IPatience& p) {
        p.FixerValeurMax(nombre);
        p.Afficher();
        // The counter is unsigned and stops on reaching 0; a nombre of 0 runs no step. With 25,
        // etape runs 25 times and the bar is set at 20 and at 10.
        for (uint32_t r = nombre; r >= 1; --r) {
            if (r % 10 == 0)
                p.FixerValeur(r);
            etape();
        }
    });
}

} // namespace fiche_dialogue_publipostage
namespace fdp = fiche_dialogue_publipostage;

TFicheDialoguePublipostage::TFicheDialoguePublipostage(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    using namespace fdp;
    setObjectName(QStringLiteral("FicheDialoguePublipostage"));
    // These captions hold until FormShow puts the translated ones; the two items of the group are
    // replaced by PreparerDialoguePublipostage.
    SetCaption(QStringLiteral("Publipostage des ..."));
    QWidget* zone = ZoneClient();
    PanelDialoguePublipostage = PanneauDeControles(zone, "PanelDialoguePublipostage", QRect(0, 0, 480, 150));
    PanelChoix = PanneauDeControles(PanelDialoguePublipostage, "PanelChoix", QRect(8, 8, 464, 96));
    RadioGroupCourrier = new TQxSkinRadioGroup(PanelChoix);
    RadioGroupCourrier->setObjectName(QStringLiteral("RadioGroupCourrier"));
    RadioGroupCourrier->setGeometry(0, 0, 464, 96);
    RadioGroupCourrier->SetCaption(QStringLiteral("ENVOI DES COURRIERS"));
    RadioGroupCourrier->SetItems({QStringLiteral("Imprimer et envoyer un double par email aux parents qui le souhaitent"),
                                  QStringLiteral("Envoyer par email aux parents qui le souhaitent et imprimer les autres")});
    PanelBoutons = PanneauDeControles(PanelDialoguePublipostage, "PanelBoutons", QRect(8, 112, 464, 30));
    ButtonRetour = Bouton(PanelBoutons, "ButtonRetour", "Retour", QRect(254, 2, 100, 25), ResultatMessage::Annuler);
    DonnerRoleDialogue(*ButtonRetour, TBoutonDialogue::Annuler);
    ButtonImprimer =
        Bouton(PanelBoutons, "ButtonImprimer", "Imprimer / Mailer", QRect(362, 2, 100, 25), ResultatMessage::OK);
    DonnerRoleDialogue(*ButtonImprimer, TBoutonDialogue::OK);
    SetClientWidth(480);
    SetClientHeight(150);
}

// Runs at each show asked for by the program, and calls SurAffichage last, so that the hook can
// change the captions just set.
void TFicheDialoguePublipostage::FormShow()
{
    SetCaption(TexteTraduit("FicDialoguePublipostageTitre"));
    ButtonRetour->SetCaption(TexteTraduit("FicDialoguePublipostageRetour"));
    ButtonImprimer->SetCaption(TexteTraduit("FicDialoguePublipostageImprimerMailer"));
    RadioGroupCourrier->SetCaption(TexteTraduit("FicDialoguePublipostageCourrierEnvoi"));
    if (SurAffichage)
        SurAffichage();
}

void TFicheDialoguePublipostage::FormClose()
{
    if (SurFermeture)
        SurFermeture();
}

void TFicheDialoguePublipostage::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// Both buttons and any other way of closing through done call SurFermeture, before the base class
// ends the dialog and whatever the result.
void TFicheDialoguePublipostage::done(int resultat)
{
    FormClose();
    TQxSkinFormArrondie::done(resultat);
}

// Call it before showing the dialog. Mixed addressees take priority over genre, which is stored in
// either case.
void PreparerDialoguePublipostage(TFicheDialoguePublipostage& fiche, uint8_t genre, bool avecImpressionDesAutres,
                                  bool destinatairesMelanges)
{
    fiche.GenreDestinataires = genre;
    fiche.AvecImpressionDesAutres = avecImpressionDesAutres;
    fiche.RadioGroupCourrier->SetItemIndex(0);
    // The test on genre keeps the index inside ParGenre: a kind of 3 or more, not mixed, gives
    // null and leaves the items as they are, with the first selected.
    const fdp::TextesChoix* textes = destinatairesMelanges ? &fdp::Melanges : genre < 3 ? &fdp::ParGenre[genre] : nullptr;
    if (!textes)
        return;
    // The second item speaks of mail alone when the other letters aren't to be printed.
    fiche.RadioGroupCourrier->SetItems(
        {TexteTraduit(textes->Double),
         TexteTraduit(avecImpressionDesAutres ? textes->Mail : "FicDialoguePublipostageMailOnly")});
    fiche.RadioGroupCourrier->SetItemIndex(0);
}

// True for the second item, whichever of its two texts it bears; AvecImpressionDesAutres tells
// them apart.
bool EnvoiParEmailSeulement(const TFicheDialoguePublipostage& fiche) { return fiche.RadioGroupCourrier->ItemIndex() == 1; }

IPatience* PatienceSkinCourante() { return fdp::GPatienceCourante; }
TQxSkinPatience* FenetrePatienceSkin() { return fdp::GFenetre; }

void ExecuterSousPatienceSkin(const std::string& message, const std::function<void()>& procedure, bool avecBarre,
                              bool avecArret)
{
    // A bar without a stop button gives 0, no option at all; without a bar the window is in its
    // endless mode.
    const TQxPatienceOptions options = (avecBarre ? 0 : QxPOInfinie) | (avecArret ? QxPOAvecInterruption : 0);
    fdp::SousPatience(message, options, true, [&](IPatience&) { procedure(); });
}

void ExecuterSousPatienceSkinSimple(const std::string& message, const std::function<void()>& procedure)
{
    fdp::SousPatience(message, QxPOInfinie, false, [&](IPatience&) { procedure(); });
}

// Publishes its window, unlike ExecuterSousPatienceSkinAvecArgument, which is otherwise the same:
// work that reads PatienceSkinCourante gets this window here and the former value there.
void ExecuterSousPatienceSkinAvecDonnee(const std::string& message, const TProcedureAvecDonnee& procedure, void* argument)
{
    fdp::SousPatience(message, QxPOInfinie, true, [&](IPatience&) { procedure(argument); });
}

void ExecuterSousPatienceSkinAvecArgument(const std::string& message, const TProcedureAvecDonnee& procedure,
                                          void* argument)
{
    fdp::SousPatience(message, QxPOInfinie, false, [&](IPatience&) { procedure(argument); });
}

// Same work as ExecuterSousPatienceSkinAvecArgument, with the last two parameters in the other
// order.
void ExecuterMethodeSousPatienceSkin(const std::string& message, void* argument, const TProcedureAvecDonnee& methode)
{
    ExecuterSousPatienceSkinAvecArgument(message, methode, argument);
}

void ExecuterSousPatienceSkinCompteur(const std::string& message, const std::function<void()>& etape, uint32_t nombre)
{
    fdp::Compter(message, nombre, etape);
}

// The same argument is handed to every step; the step isn't told its rank.
void ExecuterSousPatienceSkinCompteurAvecArgument(const std::string& message, uint32_t nombre,
                                                  const TProcedureAvecDonnee& etape, void* argument)
{
    fdp::Compter(message, nombre, [&] { etape(argument); });
}
