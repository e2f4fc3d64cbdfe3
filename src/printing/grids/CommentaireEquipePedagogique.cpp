#include "printing/grids/CommentaireEquipePedagogique.h"

#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

namespace equipe_pedagogique {

constexpr uint8_t FiltreClassePourClasse = 1 << 1, FiltrePartiePourClasse = 1 << 2, FiltreClassePourPartie = 1 << 3;
// FormatNomProf bits.
constexpr uint8_t NomAbrege = 1, AvecCivilite = 2, AvecPrenom = 8, AvecInitiale = 16;

bool EstBlanc(const std::string& texte)
{
    return texte.find_first_not_of(' ') == std::string::npos;
}

std::string Rogne(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(' ');
    return debut == std::string::npos ? std::string() : texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

int32_t LargeurStyle(QPainter& canevas, const std::string& texte, bool gras)
{
    QFont police = canevas.font();
    police.setBold(gras);
    canevas.setFont(police);
    return canevas.fontMetrics().horizontalAdvance(QString::fromStdString(texte));
}

} // namespace equipe_pedagogique

int32_t PlacesDansPlageEquipe(int32_t debut, int32_t longueur, const TPlageEquipeImp& plage)
{
    int32_t n = longueur;
    if (debut < plage.HeureDebut)
        n = longueur + debut - plage.HeureDebut;
    if (plage.HeureFin < debut + longueur)
        n = n + plage.HeureFin - debut - longueur + 1;
    return n;
}

TCommentaireEquipePedagogique::TCommentaireEquipePedagogique(uint32_t ressource, uint8_t genre, uint16_t infos,
                                                             uint8_t formatNomProf, uint8_t filtre)
    : Infos(infos), FormatNomProf(formatNomProf), FiltreCours(filtre), Ressource(ressource), Genre(genre)
{
}

std::unique_ptr<TLignesEquipeImp> TCommentaireEquipePedagogique::CreerInfos(uint8_t, uint32_t, bool)
{
    return nullptr;
}

void TCommentaireEquipePedagogique::Construire()
{
    using namespace equipe_pedagogique;
    const bool b9 = (Infos & BitsInfosEquipe::CoursDeLaGrille) != 0;
    const uint8_t f = FiltreCours;
    if (b9 && Genre == GenreRessource::Classe && (f & (FiltreClassePourClasse | FiltrePartiePourClasse)) == 0)
        return;
    bool sansSousRessources = false;
    if (Genre == GenreRessource::Classe)
        sansSousRessources = b9 && (f & FiltrePartiePourClasse) == 0;
    else if (Genre == GenreRessource::Partie)
        sansSousRessources = !(b9 && (f & FiltreClassePourPartie) != 0);
    if (Genre == 5) {
        for (uint8_t genre : {GenreRessource::Classe, GenreRessource::Partie}) {
            std::vector<uint32_t> ressources;
            ParcourirRessourcesDeEleve(
                Ressource, genre,
                [&ressources](const TVisiteRessource& v) {
                    ressources.push_back(v.Ressource);
                    return false;
                },
                nullptr);
            for (uint32_t r : ressources)
                AjouterEquipe(r, genre, true);
        }
        return;
    }
    AjouterEquipe(Ressource, Genre <= 4 ? Genre : uint8_t{0}, sansSousRessources);
}

void TCommentaireEquipePedagogique::AjouterEquipe(uint32_t ressource, uint8_t genre, bool sansSousRessources)
{
    const std::unique_ptr<TLignesEquipeImp> lignes = CreerInfos(genre, ressource, sansSousRessources);
    if (lignes == nullptr)
        return;
    for (const TLigneEquipeImp& l : *lignes) {
        // A row that only marks a main teacher, without hours, is not part of the team printed.
        if (l.QueProfPrincipal && l.Heures == 0)
            continue;
        TLigne ligne;
        ligne.Professeur = TexteProfesseurCommentaire(l.Professeur);
        if ((Infos & BitsInfosEquipe::Matieres) != 0)
            ligne.Matiere = equipe_pedagogique::Rogne(l.Matiere);
        ligne.Heures = l.Heures;
        if (!ligne.Professeur.empty())
            Lignes.push_back(std::move(ligne));
    }
}

std::string TCommentaireEquipePedagogique::TexteProfesseurCommentaire(uint32_t professeur) const
{
    using namespace equipe_pedagogique;
    std::string t;
    if ((FormatNomProf & NomAbrege) != 0)
        t = CodeProfesseur(professeur) + " ";
    if (!EstBlanc(t))
        return t;
    const bool civilite = (FormatNomProf & AvecCivilite) != 0, prenom = (FormatNomProf & AvecPrenom) != 0,
               initiale = (FormatNomProf & AvecInitiale) != 0;
    // The forms of the full name: 7 "C N", 6 "C N P.", 5 "C N P", 0 "N", 3 "N P.", 2 "N P".
    const int32_t forme = civilite ? (!prenom ? 7 : initiale ? 6 : 5) : (!prenom ? 0 : initiale ? 3 : 2);
    const std::string nom = NomCompletProfesseur(professeur, forme);
    return nom.empty() ? std::string() : nom + " ";
}

std::string TCommentaireEquipePedagogique::TexteMatiere(int32_t i) const
{
    const std::string& m = Lignes[static_cast<size_t>(i)].Matiere;
    return equipe_pedagogique::EstBlanc(m) ? std::string() : m + ": ";
}

std::string TCommentaireEquipePedagogique::TexteProfesseur(int32_t i) const
{
    return Lignes[static_cast<size_t>(i)].Professeur + ((Infos & BitsInfosEquipe::Heures) != 0 ? " " : "   ");
}

std::string TCommentaireEquipePedagogique::TexteHeures(int32_t i) const
{
    const double heures = Lignes[static_cast<size_t>(i)].Heures;
    return TOutilDuree::FormateurHeuresEtMinutes().DureeEnChaine(AffecterDuree(heures)) + "   ";
}

int32_t TCommentaireEquipePedagogique::LargeurLigneMax(QPainter& canevas) const
{
    int32_t largeur = 0;
    for (int32_t i = 1; i <= NombreLignes(); ++i) {
        std::string texte = TexteProfesseur(i);
        if ((Infos & BitsInfosEquipe::Heures) != 0)
            texte += TexteHeures(i);
        int32_t w = equipe_pedagogique::LargeurStyle(canevas, texte, false);
        if ((Infos & BitsInfosEquipe::Matieres) != 0)
            w += equipe_pedagogique::LargeurStyle(canevas, TexteMatiere(i), true);
        largeur = std::max(largeur, w);
    }
    return largeur;
}

void TCommentaireEquipePedagogique::Disposer(QPainter& canevas, int32_t largeur)
{
    NombreColonnes = 0;
    NombreRangees = 0;
    const int32_t w = LargeurLigneMax(canevas);
    if (w > 0)
        NombreColonnes = largeur / w;
    if (NombreColonnes > 0)
        NombreRangees = (NombreLignes() + NombreColonnes - 1) / NombreColonnes;
}
