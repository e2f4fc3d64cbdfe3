/*
 * Wraps an explanatory comment to the width of a block and writes it under the study-hall grid,
 * together with the optional grid foot. NombreLignesPied measures how many lines this takes and
 * ImprimerPiedGrille draws them; both use the same text, font and wrapping helper, so a change to
 * one has to be matched in the other. The report class at the end creates the printable that
 * carries these overrides.
 */
#include "printing/timetables/WinImprimablePermanence.h"

#include "framework/base/Dictionnaire.h"
#include "printing/ConvertisseurImp.h"
#include "printing/DessinImp.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"

#include <QtGui/QPainter>

#include <algorithm>

void TImprimableEmploiPermanence::ImprimerTitre(TBlocImpression& bloc) { ImprimerTitreSansSousTitre(bloc); }

// Any genre other than ClasseImp gets the student wording.
std::string TImprimableEmploiPermanence::TexteCommentaire() const
{
    return TraduireCle(SourceEmploi().GenreSource == ClasseImp ? "WinImprimablePermanenceCommentaireClasse"
                                                               : "WinImprimablePermanenceCommentaireEleve");
}

namespace imprimable_permanence {

// Expects the comment font to be already selected on the canvas. The width is raised to at least
// 1, so that an empty or negative rectangle never passes a useless width on.
QStringList Lignes(QPainter& canevas, const std::string& texte, int32_t largeur)
{
    QStringList lignes;
    TDessinImp::DecouperEnLignes(canevas, QString::fromStdString(texte), &lignes, QStringLiteral(" "),
                                 std::max(1, largeur));
    return lignes;
}

} // namespace imprimable_permanence

// The foot counts as one more line even when it is drawn beside the first comment line: three
// comment lines and a foot give 4, the same number ImprimerPiedGrille advances by after its gap.
int32_t TImprimableEmploiPermanence::NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille&, int32_t& colonnes)
{
    colonnes = 1;
    QPainter& canevas = *bloc.Canevas;
    // Measuring needs the comment font, so font and pen are saved here and put back before
    // returning.
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    PoliceCommentaire(canevas);
    TRectImp r;
    bloc.RectLignes(0, 1, r);
    const auto n = static_cast<int32_t>(imprimable_permanence::Lignes(canevas, TexteCommentaire(), r.Largeur()).size());
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
    return n + (OptionsEmploi().PiedGrilles.empty() ? 0 : 1);
}

void TImprimableEmploiPermanence::ImprimerPiedGrille(TBlocImpression& bloc, TCoursDansGrille&)
{
    QPainter& canevas = *bloc.Canevas;
    // The gap above the comment is passed as one line as high as the margin, at least 1 pixel; the
    // real line height is set only afterwards.
    bloc.HauteurLigne = std::max(Options().MargeCommentaire.EnPixels(1), 1);
    bloc.AvancerLignes(1, false);
    bloc.HauteurLigne = Options().HauteurLigneCommentaire(0);
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    PoliceCommentaire(canevas);
    TRectImp r;
    bloc.RectLignes(0, 1, r);
    const QStringList lignes = imprimable_permanence::Lignes(canevas, TexteCommentaire(), r.Largeur());
    int32_t plusLarge = 0;
    for (int32_t k = 0; k < lignes.size(); ++k) {
        bloc.RectLignes(k, 1, r);
        TDessinImp::EcrireTexte(canevas, r.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahGauche, lignes[k]);
        // The added space keeps the foot from touching the comment when both share a line.
        plusLarge = std::max(plusLarge, canevas.fontMetrics().horizontalAdvance(lignes[k] + QLatin1Char(' ')));
    }
    const QString pied = QString::fromStdString(OptionsEmploi().PiedGrilles);
    int32_t passees = static_cast<int32_t>(lignes.size());
    if (!pied.isEmpty()) {
        // A foot too wide to follow the widest comment line takes the line after the comment.
        const bool apres = plusLarge + canevas.fontMetrics().horizontalAdvance(pied) > r.Largeur();
        bloc.RectLignes(apres ? passees : 0, 1, r);
        TDessinImp::EcrireTexte(canevas, r.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahDroite, pied);
        ++passees;
    }
    bloc.AvancerLignes(passees, false);
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
}

TRapportEmploiPermanence::TRapportEmploiPermanence(std::unique_ptr<TRessourcesGrilles> source,
                                                   const TypeDomaineHebdomadaire& semaines)
{
    // Called from this constructor's body, where virtual calls already reach this class's
    // CreerImprimable; from a base constructor they would not.
    Initialiser(std::move(source), 0, semaines);
}

std::unique_ptr<TImprimableEmploi>
TRapportEmploiPermanence::CreerImprimable(std::unique_ptr<TRessourcesGrilles> source)
{
    return std::make_unique<TImprimableEmploiPermanence>(*this, std::move(source));
}
