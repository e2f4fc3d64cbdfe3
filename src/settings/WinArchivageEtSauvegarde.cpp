/*
 * Makes dated archives of the open base, removes the oldest ones, and drives the two timers behind
 * automatic archiving and temporary saves. An archive is asked for by the step run after loading
 * or by the daily timer; both end in Archiver, which builds the name, prepares the folder, writes,
 * then purges. The date of an archive is read from its name, so NomArchive, RespecteMasque and
 * DecomposerNomArchive must agree on one format. Settings come from InfosBase, while the timers,
 * hooks, pause depth and pending job live in a single shared state.
 */
#include "settings/WinArchivageEtSauvegarde.h"
#include "framework/base/Crochets.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/ApresChargement.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Patience.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "platform/TexteAscii.h"
#include "framework/time/VCLTimer.h"
#include "framework/base/Dictionnaire.h"
#include "platform/EcritureSure.h"
#include "settings/InfosBase.h"
#include "framework/files/Registre.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int64_t MillisecondesParJour = 86'400'000;
// Length of the stamp: two underscores, eight date digits, two hour digits, the h and two minute
// digits.
constexpr size_t LongueurHorodatage = 15;
constexpr const char* ExtensionArchive = ".arch";

// State shared by the whole unit, reached through EtatArchives. The two Active flags hold what the
// timers were doing when the outermost pause began and mean nothing outside a pause.
struct EtatArchivage {
    CrochetsArchivage Crochets;
    int32_t Profondeur = 0;
    bool SauvegardeActive = false;
    bool ArchivageActif = false;
    // A failed automatic save was told: the next ones retry without telling it again until one succeeds.
    bool EchecSauvegardeSignale = false;
    std::unique_ptr<TVokTimer> Sauvegarde;
    std::unique_ptr<TVokTimer> Archivage;
    // The archive job.
    std::string FichierArchive;
    // True copies the file named by Source; false saves the base through the EnregistrerCopieSous
    // hook and leaves Source empty.
    bool Copie = false;
    std::string Source;
};

EtatArchivage& EtatArchives()
{
    static EtatArchivage etat;
    return etat;
}

// Time as a day count whose fraction is the time of day: .5 is noon. A clock hook, when set,
// replaces the system time for names, the test for today's archive and the timer alike.
double Maintenant()
{
    const auto& horloge = EtatArchives().Crochets.Horloge;
    return horloge ? horloge() : Now();
}

bool EnConsultation()
{
    const auto& f = EtatArchives().Crochets.ModeConsultation;
    return f && f();
}

bool ExtensionEst(const std::string& fichier, std::string_view extension)
{
    return EgauxSansCasseAscii(fs::path(fichier).extension().string(), extension);
}

// The folder without trailing separators (the root stays "/").
std::string SansSeparateurFinal(std::string dossier)
{
    // The size test stops at one character, so "/a//" gives "/a" and "/" is left whole.
    while (dossier.size() > 1 && dossier.back() == '/')
        dossier.pop_back();
    return dossier;
}

// The current base's file: the base object's name, else the name being loaded.
std::string FichierBaseCourante()
{
    TNetBase* base = BaseCourante();
    if (base && !base->NomFichier.empty())
        return base->NomFichier;
    return NomBaseCourante();
}

// Only regular files (not links, folders or devices) are archives: nothing else is ever counted or removed.
bool EstFichierOrdinaire(const fs::directory_entry& entree)
{
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link to a regular file is not counted as one.
    return entree.symlink_status(ec).type() == fs::file_type::regular && !ec;
}

// Every archive of the base in the folder, with its date. An unreadable folder holds none.
std::vector<TFichierEtDate> ArchivesDe(const std::string& dossier, const std::string& nomBase,
                                                     bool arreterAuPremier, double jour)
{
    std::vector<TFichierEtDate> archives;
    std::error_code ec;
    fs::directory_iterator it(dossier, ec);
    if (ec)
        return archives;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        if (!EstFichierOrdinaire(*it))
            continue;
        std::string nom, horodatage;
        double date = 0;
        // The whole base name must match, case included, so archives of other bases in the same
        // folder are neither counted nor purged.
        if (!DecomposerNomArchive(it->path().filename().string(), nom, horodatage, date) || nom != nomBase)
            continue;
        // In this mode only an archive whose day equals jour counts, and the first one found ends
        // the search; otherwise jour is ignored and all of the base's archives are returned.
        if (arreterAuPremier) {
            if (std::floor(date) == jour) {
                archives.push_back(TFichierEtDate{it->path().string(), date});
                break;
            }
            continue;
        }
        archives.push_back(TFichierEtDate{it->path().string(), date});
    }
    return archives;
}

std::string NomSansExtension(const std::string& fichier)
{
    return fs::path(fichier).stem().string();
}

bool Chiffre(char c)
{
    return c >= '0' && c <= '9';
}

bool DansIntervalle(char c, char min, char max)
{
    return c >= min && c <= max;
}

// "_[0-3][0-9][0-1][0-9][1-9][0-9][0-9][0-9]_[0-2][0-9]h[0-5][0-9]"
bool RespecteMasque(std::string_view s)
{
    // The length is tested first, which makes the fixed positions below valid to read. The mask
    // alone still lets through a day 39 or an hour 29; DecomposerNomArchive refuses those when it
    // encodes the date and time.
    return s.size() == LongueurHorodatage && s[0] == '_' && DansIntervalle(s[1], '0', '3') && Chiffre(s[2]) &&
           DansIntervalle(s[3], '0', '1') && Chiffre(s[4]) && DansIntervalle(s[5], '1', '9') && Chiffre(s[6]) &&
           Chiffre(s[7]) && Chiffre(s[8]) && s[9] == '_' && DansIntervalle(s[10], '0', '2') && Chiffre(s[11]) &&
           s[12] == 'h' && DansIntervalle(s[13], '0', '5') && Chiffre(s[14]);
}

// Expects digits only, which RespecteMasque has checked before the callers get here; an empty text
// gives 0.
int NombreLu(std::string_view s)
{
    int n = 0;
    for (char c : s)
        n = n * 10 + (c - '0');
    return n;
}

// Runs the job through the waiting hook with its text, or directly when no hook is set, so the
// work does not depend on a window.
void ExecuterTravail(const std::string& texte, const std::function<void()>& travail)
{
    const auto& patience = EtatArchives().Crochets.ExecuterSousPatience;
    if (patience)
        patience(texte, travail);
    else
        travail();
}

// The timer is armed again after each archive, because the wait is computed from the present time
// and has to be counted anew for the next day.
void SurTimerArchivage(TObject*)
{
    Archiver(false);
    ArmerTimerArchivage();
}

void SurTimerSauvegarde(TObject*)
{
    EtatArchivage& e = EtatArchives();
    if (!e.Crochets.EnregistrerCopieTemporaire)
        return;
    // Declared outside the if so that the replacement stays installed during the save below; it
    // answers OK to messages without showing them and is withdrawn when the function ends.
    std::optional<TInstallationCrochet<TCrochetAfficherMessage>> silence;
    if (e.EchecSauvegardeSignale)
        silence.emplace(CrochetsDuMessage().AfficherMessage,
                        [](bool, const std::string&, const std::string&, uint8_t, uint8_t, PanneauMessage, int32_t,
                           int32_t, int32_t, bool) { return ResultatMessage::OK; });
    // Remembers a failure for the next tick; a success clears the flag, so a later failure is told
    // again.
    e.EchecSauvegardeSignale = !e.Crochets.EnregistrerCopieTemporaire();
}

// The folder exists or is created (only the user's own folder can be missing here); then it must be a folder
// we may write into.
bool PreparerDossier(const std::string& dossier)
{
    std::error_code ec;
    // An error while creating is not examined here, since the folder test that follows fails in
    // that case. Write and search rights are both needed to create a file in the folder.
    if (!fs::exists(dossier, ec))
        fs::create_directories(dossier, ec);
    if (!fs::is_directory(dossier, ec) || ::access(dossier.c_str(), W_OK | X_OK) != 0) {
        AfficherMessage(true, TraduireCleFormat("WinArchivageEtSauvegardeDossierInutilisable", {dossier}), "", true, 0,
                        BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    }
    return true;
}

} // namespace

// Sets the program's own functions as the starting hooks; a caller may replace them through
// CrochetsDArchivage.
CrochetsArchivage::CrochetsArchivage()
    : ModeConsultation(::ModeConsultation), MarquerBaseModifiee(::MarquerBaseModifiee),
      EnregistrerCopieSous([](const std::string& fichier) { return ::EnregistrerCopieSous(fichier, false); }),
      EnregistrerCopieTemporaire(SauvegardeTemporaire), ExecuterSousPatience(::ExecuterSousPatience)
{
}

CrochetsArchivage& CrochetsDArchivage()
{
    return EtatArchives().Crochets;
}

void DefautsSauvegarde()
{
    TypeInfosBase& r = InfosBase();
    r.SauvegardeAutomatique = true;
    // Code 2 stands for 30 minutes in IntervalleSauvegarde.
    r.FrequenceSauvegarde = 2;
}

void DefautsArchivage()
{
    TypeInfosBase& r = InfosBase();
    r.ArchivageAutomatique = true;
    r.MomentsArchivage = MomentArchivage::ChaqueJour;
    // One archive a day, at 780 minutes after midnight, that is 13:00, keeping 15 of them.
    r.HeureArchivage = 780;
    r.DossierArchives = DossierArchivesParDefaut();
    r.NombreArchives = 15;
}

void DefautsSauvegardeEtArchivage()
{
    DefautsSauvegarde();
    DefautsArchivage();
}

std::string DossierArchivesDeVersion(uint32_t version)
{
    const std::string cle = "Software\\Tarvesk\\VOK\\" + std::to_string(version) + ".0\\Session";
    std::optional<std::string> chemin = RegistryStore::User().ReadString(cle, "Chemin executable");
    if (!chemin || chemin->empty())
        return {};
    // The folder name is joined with no separator added, so the stored path has to end with its
    // own. A missing or empty value gives an empty result, which RemplacerDossierArchivesDeVersion
    // takes as nothing to replace.
    return *chemin + "ARCHIVES";
}

void RemplacerDossierArchivesDeVersion(const TypeVersion& version)
{
    std::string ancien = DossierArchivesDeVersion(version.Majeure);
    TypeInfosBase& r = InfosBase();
    // Only a setting identical to the earlier version's default folder is moved to the present
    // default; a folder chosen by the user stays.
    if (!ancien.empty() && r.DossierArchives == ancien)
        r.DossierArchives = DossierArchivesParDefaut();
}

std::string DossierArchivesEffectif()
{
    const std::string& dossier = InfosBase().DossierArchives;
    fs::path p(dossier);
    // A path with a drive letter is not absolute on this platform, so it too falls back to the
    // default folder.
    if (dossier.empty() || !p.is_absolute())
        return DossierArchivesParDefaut();
    // A folder of another machine or account (a base brought here) gives way to the user's own, with no
    // question; the base keeps its text, for the machine where it exists.
    std::error_code ec;
    if (!fs::is_directory(p, ec))
        return DossierArchivesParDefaut();
    // Normalised and without a final separator, so that ConfirmerEnregistrementDansArchives can
    // compare it as text.
    return SansSeparateurFinal(p.lexically_normal().string());
}

// Refuses files without the .vok extension, so an archive opened as the current base is not
// archived in turn. The name is the base's, then day, month, year, hour and minute padded with
// zeros: an archive made at 9:05 ends in _09h05.arch. Two archives of a base within one minute get
// the same name.
bool NomArchive(const std::string& fichierBase, std::string& nomArchive)
{
    if (!ExtensionEst(fichierBase, ".vok"))
        return false;
    uint16_t annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0, ms = 0;
    const double maintenant = Maintenant();
    DecodeDate(maintenant, annee, mois, jour);
    DecodeTime(maintenant, heure, minute, seconde, ms);
    nomArchive = Format("%0:s_%1:.2d%2:.2d%3:.4d_%4:.2d%5:s%6:.2d%7:s",
                        {NomSansExtension(fichierBase), int32_t(jour), int32_t(mois), int32_t(annee), int32_t(heure),
                         std::string("h"), int32_t(minute), std::string(ExtensionArchive)});
    return true;
}

bool DecomposerNomArchive(const std::string& fichier, std::string& nomBase, std::string& horodatage,
                          double& dateArchive)
{
    if (!EstUneArchive(fichier))
        return false;
    const std::string nom = NomSansExtension(fichier);
    // At least one character must come before the stamp, so a name made of the stamp alone is
    // refused.
    if (nom.size() < LongueurHorodatage + 1)
        return false;
    // Cut from the end by a fixed length, so a base name may itself contain underscores or digits.
    std::string base = nom.substr(0, nom.size() - LongueurHorodatage);
    std::string stamp = nom.substr(nom.size() - LongueurHorodatage);
    if (!RespecteMasque(stamp))
        return false;
    std::string_view s(stamp);
    double date = 0, temps = 0;
    // In the stamp the day starts at position 1, the month at 3, the year at 5, the hour at 10 and
    // the minute at 13. A day that does not exist, such as 31 in month 02, is refused here.
    if (!TryEncodeDate(NombreLu(s.substr(5, 4)), NombreLu(s.substr(3, 2)), NombreLu(s.substr(1, 2)), date) ||
        !TryEncodeTime(NombreLu(s.substr(10, 2)), NombreLu(s.substr(13, 2)), 0, 0, temps))
        return false;
    // The outputs are written only after all tests have passed, so a refusal leaves the caller's
    // variables as they were.
    nomBase = std::move(base);
    horodatage = std::move(stamp);
    dateArchive = date + temps;
    return true;
}

bool EstUneArchive(const std::string& fichier)
{
    return ExtensionEst(fichier, ExtensionArchive);
}

bool AucuneArchiveAujourdhui()
{
    const std::string nomBase = NomSansExtension(FichierBaseCourante());
    return ArchivesDe(DossierArchivesEffectif(), nomBase, true, std::floor(Maintenant())).empty();
}

// Decides once, after loading, whether to archive. The cheap test of the settings comes before the
// folder is searched, and each later moment is tried only if the earlier ones did not decide.
void ArchivageALOuverture()
{
    const TypeInfosBase& r = InfosBase();
    if (!r.ArchivageAutomatique)
        return;
    const uint8_t moments = r.MomentsArchivage;
    bool archiver = (moments & MomentArchivage::AChaqueOuverture) != 0;
    if (!archiver && (moments & MomentArchivage::PremiereOuvertureDuJour))
        archiver = AucuneArchiveAujourdhui();
    if (!archiver && (moments & MomentArchivage::ChaqueJour)) {
        const double maintenant = Maintenant();
        const int64_t ms = std::llround((maintenant - std::floor(maintenant)) * double(MillisecondesParJour));
        // Catches up on a daily archive whose time has passed: with 780 and an opening at 13:30,
        // 48,600,000 ms is beyond 46,800,000, so an archive is made unless today has one. Before
        // that time the timer takes care of it.
        archiver = ms > int64_t(r.HeureArchivage) * 60'000 && AucuneArchiveAujourdhui();
    }
    if (archiver)
        Archiver(true);
}

// With copieDuFichier the file on disk is copied as it is, which suits a base just opened; without
// it the base is saved under the archive's name, so that changes not yet in the file are included.
void Archiver(bool copieDuFichier)
{
    // Only base number 0 is archived, and not in consultation mode.
    if (NumeroBaseCourante != 0 || EnConsultation())
        return;
    const std::string fichierBase = FichierBaseCourante();
    std::string nom;
    if (!NomArchive(fichierBase, nom))
        return;
    const std::string dossier = DossierArchivesEffectif();
    if (!PreparerDossier(dossier))
        return;
    EtatArchivage& e = EtatArchives();
    // The job is kept in the shared state; the lambda refers to that state, which lives to the end
    // of the program, and takes its own copies of the folder and the name.
    e.FichierArchive = (fs::path(dossier) / nom).string();
    e.Copie = copieDuFichier;
    e.Source = copieDuFichier ? fichierBase : std::string();
    ExecuterTravail(TraduireCle("WinArchivageArchivageEnCours"), [&e, dossier, nom] {
        bool fait = false;
        if (e.Copie) {
            std::error_code ec;
            // A source that is missing ends the job before anything is written or purged.
            if (!fs::is_regular_file(e.Source, ec))
                return;
            fait = CopierFichierSur(e.Source, e.FichierArchive);
        } else if (e.Crochets.EnregistrerCopieSous) {
            fait = e.Crochets.EnregistrerCopieSous(e.FichierArchive);
        }
        // Old archives are removed only once the new one is safely written.
        if (!fait)
            return;
        if (e.Crochets.AjouterUnDossierDArchivage)
            e.Crochets.AjouterUnDossierDArchivage(dossier);
        PurgerArchives(nom);
    });
}

// Takes the name of the archive just made, extension included, because that name tells which
// base's archives to count. A name that does not decompose removes nothing.
void PurgerArchives(const std::string& nomArchive)
{
    std::string nomBase, horodatage;
    double date = 0;
    if (!DecomposerNomArchive(nomArchive, nomBase, horodatage, date))
        return;
    auto archives = ArchivesDe(DossierArchivesEffectif(), nomBase, false, 0);
    // At least the archive just made survives, whatever the setting says.
    const size_t conservees = size_t(std::max<int32_t>(InfosBase().NombreArchives, 1));
    if (archives.size() <= conservees)
        return;
    // Newest first, by the date in the name and not the file's own time, so everything from
    // position conservees on is the oldest part: with 18 archives and a limit of 15, positions 15
    // to 17 go.
    std::sort(archives.begin(), archives.end(),
              [](const TFichierEtDate& a, const TFichierEtDate& b) { return a.Date > b.Date; });
    for (size_t i = conservees; i < archives.size(); ++i) {
        std::error_code ec;
        // A false result without an error means the file was no longer there; it is reported like
        // an error, and the loop goes on to the next archive.
        if (!fs::remove(archives[i].Nom, ec) || ec)
            AfficherMessage(true, TraduireCle("WinArchivageEtSauvegardePbSurvenuLorsDestruction"), "", true, 0,
                            BoutonsMessage::OK, 0);
    }
}

// Asks only when the open base is itself an archive and the target lies in the archive folder; any
// other save is accepted without a question.
bool ConfirmerEnregistrementDansArchives(const std::string& fichier)
{
    if (!EstUneArchive(FichierBaseCourante()))
        return true;
    const std::string cible = SansSeparateurFinal(fs::path(fichier).parent_path().lexically_normal().string());
    if (cible != DossierArchivesEffectif())
        return true;
    return AfficherMessage(true,
                           TraduireCleFormat("WinArchivageEtSauvegardeConfirmerEnregistrementSurRepertoire",
                                             {fs::path(fichier).filename().string()}),
                           "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) == ResultatMessage::Oui;
}

// Created at first use, disabled, so merely asking for the timer never starts it;
// ArmerTimerSauvegarde does that.
TTimer& TimerSauvegarde()
{
    auto& t = EtatArchives().Sauvegarde;
    if (!t) {
        t = std::make_unique<TVokTimer>();
        t->SetEnabled(false);
        t->SetOnTimer(SurTimerSauvegarde);
    }
    return *t;
}

TTimer& TimerArchivage()
{
    auto& t = EtatArchives().Archivage;
    if (!t) {
        t = std::make_unique<TVokTimer>();
        t->SetEnabled(false);
        t->SetOnTimer(SurTimerArchivage);
    }
    return *t;
}

// Milliseconds for a frequency code: 0 is 5 minutes, 1 is 10 and 3 is 60. Code 2 and any unknown
// value share the 30-minute default, so a strange setting still gives a usable interval.
uint32_t IntervalleSauvegarde(int32_t code)
{
    switch (code) {
    case 0:
        return 300'000;
    case 1:
        return 600'000;
    case 3:
        return 3'600'000;
    default:
        return 1'800'000;
    }
}

// An unchanged code does nothing unless forced. ArmerTimerSauvegarde has to force it, as it passes
// the code already stored and the timer would otherwise keep its old interval.
void FixerIntervalleSauvegarde(int32_t code, bool forcer)
{
    TypeInfosBase& r = InfosBase();
    if (code == r.FrequenceSauvegarde && !forcer)
        return;
    r.FrequenceSauvegarde = static_cast<int16_t>(code);
    TimerSauvegarde().SetInterval(IntervalleSauvegarde(code));
}

void ArmerTimerSauvegarde()
{
    TimerSauvegarde().SetEnabled(InfosBase().SauvegardeAutomatique);
    FixerIntervalleSauvegarde(InfosBase().FrequenceSauvegarde, true);
}

void ArmerTimerArchivage()
{
    const TypeInfosBase& r = InfosBase();
    TTimer& t = TimerArchivage();
    // The timer serves the daily moment alone; archives at opening are handled by
    // ArchivageALOuverture.
    const bool actif = r.ArchivageAutomatique && (r.MomentsArchivage & MomentArchivage::ChaqueJour);
    t.SetEnabled(actif);
    if (!actif) {
        t.SetInterval(0);
        return;
    }
    // A setting read from a file may lie outside the day: it is brought back into it.
    const int64_t cible = (int64_t(r.HeureArchivage) % 1440 + 1440) % 1440 * 60'000;
    const double maintenant = Maintenant();
    const int64_t ecoule = std::llround((maintenant - std::floor(maintenant)) * double(MillisecondesParJour));
    // With a target of 13:00, at 9:00 the wait is 4 hours; at 14:00 it is 86,400,000 - 50,400,000
    // + 46,800,000 = 82,800,000 ms, or 23 hours. A target equal to the present time waits a full
    // day, so re-arming at the very moment of an archive does not repeat it.
    const int64_t intervalle = cible > ecoule ? cible - ecoule : MillisecondesParJour - ecoule + cible;
    t.SetInterval(uint32_t(intervalle));
}

// To be called after the settings have changed: the wait is recomputed from them and the base is
// marked as modified, since they belong to it.
void ParametresArchivageModifies()
{
    ArmerTimerArchivage();
    if (EtatArchives().Crochets.MarquerBaseModifiee)
        EtatArchives().Crochets.MarquerBaseModifiee();
}

void SuspendreSauvegardeAuto()
{
    EtatArchivage& e = EtatArchives();
    // Pauses nest. Only the outermost one records the timers' state; an inner one would find them
    // already stopped and record that instead.
    if (e.Profondeur++ == 0) {
        e.SauvegardeActive = TimerSauvegarde().Enabled();
        e.ArchivageActif = TimerArchivage().Enabled();
        TimerSauvegarde().SetEnabled(false);
        TimerArchivage().SetEnabled(false);
    }
}

void ReprendreSauvegardeAuto()
{
    EtatArchivage& e = EtatArchives();
    if (e.Profondeur <= 0)
        return; // an unpaired resume changes nothing
    // With two pauses, the first resume only lowers the depth to 1 and the second restores the
    // timers. One that was off before the pause stays off.
    if (--e.Profondeur == 0) {
        TimerSauvegarde().SetEnabled(e.SauvegardeActive);
        TimerArchivage().SetEnabled(e.ArchivageActif);
    }
}

int32_t ProfondeurPauseSauvegarde()
{
    return EtatArchives().Profondeur;
}

// Connects the unit to the rest of the program: the automatic save hooks, the two steps after
// loading, and the conversion step that replaces an earlier version's archive folder.
void InscrireArchivage()
{
    VOK_UNITE_INSCRITE();
    CrochetsSauvegardeAutomatique& sauvegarde = CrochetsDeLaSauvegardeAutomatique();
    sauvegarde.Defauts = DefautsSauvegardeEtArchivage;
    sauvegarde.Suspendre = SuspendreSauvegardeAuto;
    sauvegarde.Reprendre = ReprendreSauvegardeAuto;
    sauvegarde.ConfirmerEnregistrementDansArchives = ConfirmerEnregistrementDansArchives;
    InscrireEtapeApresChargement(EtapeApresChargement::ArchivageALOuverture, [] {
        ArchivageALOuverture();
        return false;
    });
    InscrireEtapeApresChargement(EtapeApresChargement::ArmerTimers, [] {
        ArmerTimerArchivage();
        ArmerTimerSauvegarde();
        return false;
    });
    InscrireEtapeConversion(EtapeConversion::DossierArchives13,
                            [](const TContexteConversion& c) { RemplacerDossierArchivesDeVersion(c.Version); });
}

// Destroys the timers and forgets the job, the pause depth and the told failure, but keeps the
// hooks. A later call to TimerSauvegarde or TimerArchivage makes a new, disabled timer.
void FinaliserArchivage()
{
    EtatArchivage& e = EtatArchives();
    e.Sauvegarde.reset();
    e.Archivage.reset();
    e.FichierArchive.clear();
    e.Source.clear();
    e.Copie = false;
    e.Profondeur = 0;
    e.EchecSauvegardeSignale = false;
}
