/*
 * Decides whether a mail merge can be started, prepares its source and opens the letters' or SMS
 * window on it. The windows sit in a shared table of two slots, indexed by medium, which
 * InscrireFenetrePublipostage fills; an empty slot makes that medium's actions unavailable.
 * Executer obtains the source through PreparerSource, and Lancer then calls the window through
 * Ouvrir. InscrireActionsPublipostage fills the hooks through which the sources read the displayed
 * lists and other windows start a mail merge.
 */
#include "publication/ui/ActionsPublipostage.h"

#include "absences/ui/FicheRecapitulatifRemplacement.h"
#include "controls/lists/WinAffichage.h"
#include "councils/ui/FicRbCns.h"
#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "model/records/Eleves.h"
#include "publication/WinActionPublipostage.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <array>
#include <utility>

namespace actions_publipostage {

namespace GL = GenreListePublipostage;

std::array<TFenetrePublipostage, 2>& Fenetres()
{
    // Built at the first call, so a window can be entered whatever the order in which units are
    // initialised.
    static std::array<TFenetrePublipostage, 2> fenetres;
    return fenetres;
}

// A genre counts as shown when its display is something other than the shared default instance.
bool ListeAffichee(uint8_t genre)
{
    return genre < NombreGenresAffichage &&
           InfosGenre(genre).Affichage.get() != TAffichageListeParDefaut::Instance().get();
}

// Choice 0 the selection the genre keeps (its list shown or not), 1 what its list shows, 2 all its list holds.
void ElementsDuGenre(uint8_t genre, uint8_t choix, std::vector<uint32_t>& elements)
{
    // Emptied first, so that an unknown genre, an unknown choice or a missing selection all give
    // an empty list rather than the caller's former content.
    elements.clear();
    if (genre >= NombreGenresAffichage)
        return;
    TypeInfosListe& infos = InfosGenre(genre);
    switch (choix) {
    case 0:
        if (infos.Selection.Elements != nullptr)
            elements.assign(infos.Selection.Elements, infos.Selection.Elements + infos.Selection.Nombre);
        break;
    case 1:
        infos.Affichage->ElementsAffiches(elements);
        break;
    case 2:
        infos.Affichage->TousLesElements(elements);
        break;
    default:
        break;
    }
}

bool ConsultationSansCourrier()
{
    if (!cadre::ModeConsultation())
        return false;
    const auto& droits = CrochetsDesFenetresParametres().DroitsConsultationEnVigueur;
    // In consultation mode a hook that is not filled counts as no right to the letters and SMS.
    return !droits || !droits().AccesCourrierSMS;
}

} // namespace actions_publipostage
namespace apu = actions_publipostage;

bool TQxActionPublipostage::EstDisponible() const
{
    if (apu::ConsultationSansCourrier() || !FenetrePublipostageInscrite(Support()))
        return false;
    // Students are asked for only when the action's options need them; the database must hold at
    // least one and have their management switched on.
    if (ExigeEleves() && (cadre::Nombre(TableEleve) == 0 || !InfosBase().GestionEleves))
        return false;
    return !ExigeParticipants() || ParticipantsEnseignants();
}

bool TQxActionPublipostage::ParticipantsEnseignants()
{
    std::vector<uint32_t> elements;
    apu::ElementsDuGenre(apu::GL::SessionsConseil, 0, elements);
    if (elements.empty() || !apu::ListeAffichee(apu::GL::Participants))
        return false;
    // The same vector is used again, since ElementsDuGenre empties it. Element 0x00010005 shifts
    // to 1 and is passed over; 0x00000005 shifts to 0 and answers true.
    apu::ElementsDuGenre(apu::GL::Participants, 1, elements);
    // A participant's element carries his kind in its high half: 0 for a teacher.
    for (uint32_t e : elements)
        if ((e >> 16) == 0)
            return true;
    return false;
}

// The source parameter works both ways: when null on entry it is pointed at the new object. The
// returned pointer owns that object and is empty when the caller gave a source, so it must be kept
// as long as the source is used.
std::unique_ptr<TInfosPublipostage> TQxActionPublipostage::PreparerSource(TInfosPublipostage*& source) const
{
    std::unique_ptr<TInfosPublipostage> propre;
    if (source == nullptr) {
        propre = CreerInfosPublipostage(ClasseSource);
        source = propre.get();
    }
    // Still null when no source could be made for the class name; Executer then answers false.
    if (source != nullptr) {
        source->Preparer();
        source->Support = Support();
    }
    return propre;
}

bool TQxActionPublipostage::Executer(TInfosPublipostage* source)
{
    // Never read, but it keeps a source made here alive until Lancer returns.
    const std::unique_ptr<TInfosPublipostage> propre = PreparerSource(source);
    return source != nullptr && source->NombreAffichages() > 0 && Lancer(*source);
}

namespace actions_publipostage {
bool Ouvrir(uint8_t support, TInfosPublipostage& source)
{
    // Works on a copy, so the function being run stays alive even if another is entered in its
    // slot meanwhile. The index is not checked: it must be 0 or 1, as both callers pass.
    const TFenetrePublipostage fenetre = Fenetres()[support];
    return fenetre && fenetre(source);
}
} // namespace actions_publipostage

bool TQxActionPublipostageCourrier::Lancer(TInfosPublipostage& source) { return apu::Ouvrir(0, source); }
bool TQxActionPublipostageSMS::Lancer(TInfosPublipostage& source) { return apu::Ouvrir(1, source); }

TFenetrePublipostage InscrireFenetrePublipostage(uint8_t support, TFenetrePublipostage fenetre)
{
    // Answers the window that was there before, which lets the caller put it back. Any other
    // medium changes nothing and gives an empty function.
    return support < 2 ? std::exchange(apu::Fenetres()[support], std::move(fenetre)) : TFenetrePublipostage{};
}

bool FenetrePublipostageInscrite(uint8_t support) { return support < 2 && apu::Fenetres()[support]; }

std::unique_ptr<TQxActionPublipostage> CreerActionPublipostage(std::string_view classe, uint8_t options,
                                                               std::string classeSource)
{
    if (classe == "TQxActionPublipostageCourrier")
        return std::make_unique<TQxActionPublipostageCourrier>(options, std::move(classeSource));
    if (classe == "TQxActionPublipostageSMS")
        return std::make_unique<TQxActionPublipostageSMS>(options, std::move(classeSource));
    return nullptr;
}

void InscrireActionsPublipostage()
{
    VOK_UNITE_INSCRITE();
    CrochetsSourcesPublipostage& s = CrochetsDesSourcesPublipostage();
    s.ElementsDuGenre = apu::ElementsDuGenre;
    s.GenreCourant = [] { return ::GenreCourant(); };
    s.ListeAffichee = apu::ListeAffichee;
    // The replacement windows' letters: the substitutes' source over their courses, for one click.
    CrochetsDuCourrierSubstituts().EnvoyerCourrier = [](std::vector<uint32_t> cours,
                                                       std::map<uint32_t, TypeDomaineHebdomadaire> semaines,
                                                       uint32_t remplacant) {
        // Lives on the stack for this one call; being given to Executer, it is not owned by the
        // action.
        TInfosPublipostageFromTableauSubstituts source(std::move(cours), std::move(semaines), remplacant);
        TQxActionPublipostageCourrier action(0, "TInfosPublipostageFromTableauSubstituts");
        return action.Executer(&source);
    };
    // The council sheet's letters and SMS: its selected councils, for one click.
    CrochetsDuPublipostageFicheConseils().Envoyer = [](uint8_t support) {
        const std::unique_ptr<TQxActionPublipostage> action =
            CreerActionPublipostage(support == 0 ? "TQxActionPublipostageCourrier" : "TQxActionPublipostageSMS", 0,
                                    "TInfosPublipostageFromFicheConseil");
        // With a null source, Executer makes one from the class name given above and frees it when
        // the window closes.
        return action != nullptr && action->EstDisponible() && action->Executer(nullptr);
    };
}
