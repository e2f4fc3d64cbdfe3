#include "printing/grids/WinOptionsImpressionEmploi.h"

#include "framework/files/Proprietes.h"
#include "placement/studyhalls/Permanences.h"

namespace options_emploi {

constexpr std::array<const char*, InfosEmploiImp::NombreBits> LibellesInfos = {
    "Professeur principal de ...",
    "Durée",
    "AHE",
    "HSA",
    "Professeur principal",
    "Infos",
    "Composantes des groupes",
    "Effectif des composantes",
    "Équipe pédagogique",
    "En fonction des cours affichés",
    "Matière enseignée",
    "Heures enseignées",
};

} // namespace options_emploi

std::string LibelleInfoEmploi(int32_t bit)
{
    if (bit < 0 || bit >= InfosEmploiImp::NombreBits)
        return {};
    return options_emploi::LibellesInfos[static_cast<size_t>(bit)];
}

std::string LibelleEquipeComplete() { return "Complète"; }

TOptionsImprimableEmploi::TOptionsImprimableEmploi() = default;

TOptionsImprimableEmploi::~TOptionsImprimableEmploi() = default;

void TOptionsImprimableEmploi::Ecrire(TProprietes& p) const
{
    TOptionsImprimableGrilleVOK::Ecrire(p);
    p.Ajouter("GrilleAImprimer", ValeurEntier(GrilleAImprimer));
    p.Ajouter("NombreGrilleX", ValeurEntier(NombreGrilleX));
    p.Ajouter("NombreGrilleY", ValeurEntier(NombreGrilleY));
    p.AjouterEnsemble("ContenuTitre", &ContenuTitre, 1);
    p.AjouterEnsemble("ComplementTitre", &ComplementTitre, 1);
    p.Ajouter("CommentaireTitre", ValeurChaine(CommentaireTitre));
    options_grille::AjouterEnsembleVide(p, "InfosComplementaires");
    // Bit i of the set in byte i / 8, whatever the host's order.
    const uint8_t infos[2] = {static_cast<uint8_t>(Infos & 0xFF), static_cast<uint8_t>(Infos >> 8)};
    p.AjouterEnsemble("InfosComplementaires.Infos", infos, 2);
    p.AjouterEnsemble("InfosComplementaires.FormatNomProf", &FormatNomProf, 1);
    p.Ajouter("ImprimerEmploisModifies", ValeurBooleen(ImprimerEmploisModifies));
    p.Ajouter("AvecCoursAnnules", ValeurBooleen(AvecCoursAnnules));
    p.Ajouter("NombreJoursParGrille", ValeurEntier(NombreJoursParGrille));
    p.Ajouter("AvecProfesseursLibres", ValeurBooleen(AvecProfesseursLibres));
    p.AjouterEnsemble("SubstitutionFichiers", &SubstitutionFichiers, 1);
}

void TOptionsImprimableEmploi::Lire(const TProprietes& p)
{
    TOptionsImprimableGrilleVOK::Lire(p);
    int32_t grille = GrilleAImprimer;
    options_grille::LireEntier(p, "GrilleAImprimer", grille);
    GrilleAImprimer = static_cast<TypeGrilleImprimer>(grille);
    options_grille::LireEntier(p, "NombreGrilleX", NombreGrilleX);
    options_grille::LireEntier(p, "NombreGrilleY", NombreGrilleY);
    options_grille::LireOctets(p, "ContenuTitre", &ContenuTitre, 1);
    options_grille::LireOctets(p, "ComplementTitre", &ComplementTitre, 1);
    options_grille::LireChaine(p, "CommentaireTitre", CommentaireTitre);
    uint8_t infos[2] = {static_cast<uint8_t>(Infos & 0xFF), static_cast<uint8_t>(Infos >> 8)};
    if (p.LireEnsemble("InfosComplementaires.Infos", infos, 2))
        Infos = static_cast<uint16_t>(infos[0] | (infos[1] << 8));
    options_grille::LireOctets(p, "InfosComplementaires.FormatNomProf", &FormatNomProf, 1);
    options_grille::LireBooleen(p, "ImprimerEmploisModifies", ImprimerEmploisModifies);
    options_grille::LireBooleen(p, "AvecCoursAnnules", AvecCoursAnnules);
    options_grille::LireEntier(p, "NombreJoursParGrille", NombreJoursParGrille);
    options_grille::LireBooleen(p, "AvecProfesseursLibres", AvecProfesseursLibres);
    options_grille::LireOctets(p, "SubstitutionFichiers", &SubstitutionFichiers, 1);
}

void TOptionsImprimableEmploi::CreerPermanence(int32_t semaine, uint8_t p, uint8_t q, uint8_t r)
{
    FPermanence.reset();
    FPermanence = std::make_unique<TPermanenceClasseSemaine>(TypeDomaineHebdomadaire::Vide());
    FPermanence->FixerSemaine(semaine);
    FPermanence->FixerMotifs(q);
    FPermanence->FixerOptionsPlages(p);
    FPermanence->FixerChoixClasses(r);
    FPermanence->Calculer();
}

void TOptionsImprimableEmploi::CreerPermanenceSemaines(int32_t semaine, uint8_t p, uint8_t q,
                                                       const std::vector<uint32_t>& ressources)
{
    FPermanence.reset();
    TypeDomaineHebdomadaire domaine = TypeDomaineHebdomadaire::Vide();
    domaine.Inclure(semaine);
    FPermanence = std::make_unique<TPermanenceEleveSemaine>(domaine);
    FPermanence->FixerSemaine(semaine);
    FPermanence->FixerMotifs(q);
    FPermanence->FixerOptionsPlages(p);
    FPermanence->FixerRegimes(ressources);
    FPermanence->Calculer();
}
