#include "printing/grids/CoursDansGrilleEmploi.h"

#include "framework/time/MethodesChaine.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QString>

namespace cours_emploi {

std::string Rogne(std::string texte)
{
    TMethodesChaine::SupprimerBlancs(texte);
    return texte;
}

// The pieces that are not empty, a blank between each.
std::string Joindre(std::initializer_list<std::string> morceaux)
{
    std::string texte;
    for (const std::string& m : morceaux) {
        if (m.empty())
            continue;
        if (!texte.empty())
            texte += ' ';
        texte += m;
    }
    return texte;
}

} // namespace cours_emploi

void TCoordsUtilesEmploi::ListerTranches(const TOptionsImprimableGrille& options, TypeArrayTranchesImp& tranches)
{
    ListerJours(options, tranches);
}

std::string TCoordsUtilesEmploi::LibelleHoraire(int32_t genre, uint32_t place, bool forcer)
{
    const int32_t n = InfosBase().NombrePlacesParJour;
    if (n <= 0)
        return {};
    const int32_t p = static_cast<int32_t>(place % static_cast<uint32_t>(n));
    std::string texte;
    if (forcer || IndicateurHoraire(genre, p, IndicateurVisibleImpression))
        texte = TexteHoraire(genre, p);
    // The end of a place is not repeated where the next one starts.
    if (!forcer && genre == GenreHoraireFin && !texte.empty() && p + 1 < n &&
        TexteHoraire(GenreHoraireDebut, p + 1) == texte)
        texte.clear();
    if (!texte.empty() && texte[0] == '0')
        texte.erase(0, 1);
    return texte;
}

std::string TCoordsUtilesEmploi::LibelleTranche(TypeTrancheImp tranche, bool formeLongue)
{
    // The rank of an open day; none past the last.
    const int32_t jour = tranche >= 0 ? JourOuvreDeRang(-1, tranche) : -1;
    const bool ouvert = jour >= 0 && jour < 7 && JoursOuvresDeBase(-1)[static_cast<size_t>(jour)] != 0 &&
                        RangJourOuvre(-1, jour) == tranche;
    return ouvert ? NomJourDeRang(jour, formeLongue) : std::string();
}

std::string TCoordsUtilesEmploi::LibelleHeurePleine(int32_t numero)
{
    const TableauSequences* sequences = InfosBase().Sequences.get();
    if (sequences == nullptr || numero < 0 || static_cast<size_t>(numero) >= sequences->size())
        return {};
    const TypeSequence& s = (*sequences)[static_cast<size_t>(numero)];
    return s.VisibleImpression ? s.Libelle : std::string();
}

std::string TexteMatiereEmploi(const std::string& code, const std::string& libelle, TRenduCoursVOK::TypeRenduMatiere rendu)
{
    std::string texte = (rendu & BitImp(TRenduCoursVOK::impAffCode)) != 0 ? cours_emploi::Rogne(code) : std::string();
    if ((rendu & BitImp(TRenduCoursVOK::impAffLibelle)) != 0 || texte.empty())
        texte = cours_emploi::Rogne(texte + " " + libelle);
    return texte;
}

std::string TexteProfesseurEmploi(uint32_t professeur, TRenduCoursVOK::TypeRenduProf rendu)
{
    using R = TRenduCoursVOK;
    const std::string nom = cours_emploi::Rogne(NomProfesseur(professeur));
    if ((rendu & BitImp(R::impAffProfAbrev)) != 0) {
        const std::string code = cours_emploi::Rogne(CodeProfesseur(professeur));
        return code.empty() ? nom : code;
    }
    // The surname is always written.
    const std::string civilite =
        (rendu & BitImp(R::impAffProfCivilite)) != 0 ? cours_emploi::Rogne(LibelleCiviliteProfesseur(professeur)) : "";
    std::string prenom;
    if ((rendu & BitImp(R::impAffProfPrenom)) != 0) {
        prenom = cours_emploi::Rogne(PrenomProfesseur(professeur));
        if ((rendu & BitImp(R::impAffProfQueInitiale)) != 0 && !prenom.empty())
            prenom = QString::fromStdString(prenom).left(1).toUpper().toStdString() + ".";
    }
    return cours_emploi::Joindre({civilite, nom, prenom});
}

std::string TextePartieEmploi(uint32_t partie, bool nomComplet)
{
    if (nomComplet) {
        switch (PreferencesUtilisateur().AffichageNomParties) {
        case 1:
            return NomPartie(partie, 3);
        case 2:
            return NomPartie(partie, 2);
        default:
            break;
        }
    }
    return "<" + NomPartie(partie, 0) + ">";
}

bool PieceDeCoursEmploi(uint32_t place, uint32_t longueur, uint32_t placesParJour, const TRenduGrille& rendu,
                        TypeTrancheImp& jour, uint32_t& debut, uint32_t& duree)
{
    if (placesParJour == 0 || longueur == 0)
        return false;
    const uint64_t creneau = place % placesParJour;
    const uint64_t j = place / placesParJour;
    if (creneau + longueur <= rendu.HeureDebut || creneau > rendu.HeureFin || j < rendu.JourDebut || j > rendu.JourFin)
        return false;
    uint64_t d = std::min<uint64_t>(longueur, uint64_t(rendu.HeureFin) + 1 - creneau);
    uint64_t premier = creneau;
    if (creneau < rendu.HeureDebut) {
        d -= rendu.HeureDebut - creneau;
        premier = rendu.HeureDebut;
    }
    jour = static_cast<TypeTrancheImp>(j);
    debut = static_cast<uint32_t>(premier);
    duree = static_cast<uint32_t>(d);
    return true;
}

int32_t MoitieDeCoursEmploi(uint8_t periode, const TypeDomaineHebdomadaire& semainesGrille)
{
    if (TMethodesDomaine::NombreDeSemaines(semainesGrille) == 1)
        return 0;
    return periode == PeriodeCours::SemaineA ? 1 : periode == PeriodeCours::SemaineB ? 2 : 0;
}

std::string TexteAlternanceEmploi(const std::string& code, int32_t numerateur, int32_t semainesAnnee)
{
    return code + " (" + std::to_string(numerateur) + "/" + std::to_string(semainesAnnee) + ")";
}
