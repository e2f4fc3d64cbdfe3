/*
 * Holds the process-wide day and month names and the consultation rights in force, and turns
 * numeric kinds into display names. The start-up routine leaves consultation mode, resets the
 * rights, loads the names from the dictionary and then applies the parameter defaults.
 * Registration adds the letter flag to those defaults and lets the absences code read the week
 * limits through a hook.
 */
#include "shell/WinParametre.h"
#include "framework/base/Crochets.h"

#include "absences/WinAbsence.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "settings/DefautsParametres.h"

std::array<std::string, 7> NomsLongsJours;
std::array<std::string, 7> NomsCourtsJours;
std::array<std::string, 12> NomsCourtsMois;
std::array<std::string, 12> NomsLongsMois;
bool DrapeauCourrier = false;

namespace {

constexpr const char* Jours[7] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
constexpr const char* Mois[12] = {"Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
                                  "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};

} // namespace

DroitsConsultation& DroitsConsultationCourants()
{
    // Built on the first call, then shared: callers get a reference, so writing through it changes
    // the rights for the whole process.
    static DroitsConsultation droits = DroitsConsultationDeDepart();
    return droits;
}

DroitsConsultation DroitsConsultationDeDepart()
{
    DroitsConsultation d;
    d.AccesStructuresTRMD = d.AccesConseils = d.ModifImpression = d.AccesServices = true;
    d.AccesVSProfesseurs = d.AccesAbsences = d.MotifsAbsence = d.AbsencesParProfesseur = true;
    d.AccesRencontres = d.AutoriserImpression = d.DonneesPersoProfesseurs = d.DonneesPersoEleves = true;
    d.AccesCourrierSMS = false;
    d.SemainesAvant = 0;
    d.SemainesApres = 1;
    return d;
}

void LireNomsJoursEtMois()
{
    // Each key joins a prefix and an unaccented French name: index 1 reads "WinParamLongLundi" and
    // "WinParamShortLundi". The arrays stay empty until this has run.
    for (size_t i = 0; i < 7; ++i) {
        NomsLongsJours[i] = TraduireCle(std::string("WinParamLong") + Jours[i]);
        NomsCourtsJours[i] = TraduireCle(std::string("WinParamShort") + Jours[i]);
    }
    for (size_t i = 0; i < 12; ++i) {
        NomsCourtsMois[i] = TraduireCle(std::string("WinParamShort") + Mois[i]);
        NomsLongsMois[i] = TraduireCle(std::string("WinParamLong") + Mois[i]);
    }
}

void InitialiserWinParametre()
{
    QuitterModeConsultation();
    DroitsConsultationCourants() = DroitsConsultationDeDepart();
    LireNomsJoursEtMois();
    InitialiserParametresParDefaut();
}

std::string NomModalite(uint32_t modalite, bool court)
{
    static constexpr const char* Courts[6] = {"", "S", "O", "F", "N", "X"};
    static constexpr const char* Longs[6] = {"SansModalite", "Sans", "Obligatoire", "Facultative", "Normale", "Extra"};
    // Keeps the low seven bits, so 0x82 becomes 2 and gives "O" or "Obligatoire". The check below
    // then keeps the index inside the six-entry tables.
    modalite &= 0x7Fu;
    if (modalite > 5)
        return court ? "?" : "??";
    return court ? Courts[modalite] : Longs[modalite];
}

void NomTypeClasse(int32_t genre, std::string& texte)
{
    switch (genre) {
    case 0: texte = "Classe"; break;
    case 1: texte = "Dedoublee"; break;
    case 2: texte = "Reduite"; break;
    default: break;
    }
}

std::string NomTypeCours(uint32_t genre)
{
    static constexpr const char* Cles[5] = {"WinCoursEnseignementNormal", "WinCoursConseilDeClasse",
                                            "WinCoursEnseignementRemplacement", "WinCoursEnseignementAnnule",
                                            "WinCoursEnseignementPermanence"};
    // 0x81 becomes 1, the class council's key. Values from 5 to 127 get the question marks without
    // a dictionary lookup.
    genre &= 0x7Fu;
    return genre < 5 ? TraduireCle(Cles[genre]) : std::string("??");
}

void AucuneAction()
{
}

void InscrireWinParametre()
{
    VOK_UNITE_INSCRITE();
    InscrireDefautParametres(EtapeDefautsParametres::Courrier, [] { DrapeauCourrier = false; });
    // The rights are read at each call, so later changes to them are seen. With the start values
    // it gives 0 weeks before and 1 after.
    CrochetsDesAbsences().SemainesConsultation = [](int32_t& avant, int32_t& apres) {
        avant = DroitsConsultationCourants().SemainesAvant;
        apres = DroitsConsultationCourants().SemainesApres;
    };
}
