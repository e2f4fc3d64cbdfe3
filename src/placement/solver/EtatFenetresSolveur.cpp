#include "placement/solver/EtatFenetresSolveur.h"

#include "framework/translation/Dictionnaire.h"
#include "placement/solver/WinOptim.h"
#include "placement/model/WinPoidsMa.h"

TEtatFichePoidsMatieres& EtatFichePoidsMatieres()
{
    static TEtatFichePoidsMatieres etat;
    return etat;
}

TEtatFicheOptimisation& EtatFicheOptimisation()
{
    static TEtatFicheOptimisation etat;
    return etat;
}

TEtatFicheResultats& EtatFicheResultats()
{
    static TEtatFicheResultats etat;
    return etat;
}

std::string PrefixeDeCle(std::string_view cle)
{
    return TraduireCle(cle) + " ";
}

TReglagesAffClasseLibre& ReglagesAffClasseLibre()
{
    static TReglagesAffClasseLibre reglages;
    return reglages;
}

void InitialiserEtatSolveur()
{
    // The weights display, then its model.
    ClassesSelectionnees().clear();
    MatieresSelectionnees().clear();
    EtatFichePoidsMatieres() = {};
    LibererTableDureesClasseMatiere();
    ClassesAActualiser().clear();
    EtatFicheOptimisation() = {};
    // The violation classes by diagnostic kind come with the violation kinds.
    InitialiserResolution();
    // The multi-calculation's criteria and results are put back by its own registration (results/WinBoucl).
    EtatFicheResultats() = {PrefixeDeCle("FicrescaFichierOrigineVok"), false};
    ReglagesAffClasseLibre() = {};
}
