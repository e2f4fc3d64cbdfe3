// Asks for one picture that is there (in another case) and two that are not, one of them for a button; the
// property key read inside a button's call is no picture.
void Dessiner(bool choix, TQxFlatBoutonImage& bouton)
{
    const QImage image = ImageRessource(choix ? "PRESENTE" : "Absente");
    Trace("Absente n'est pas une image ici");
    TQxFlatBoutonImage::ChargerImageSeule(bouton, choix ? "AbsenteBouton" : "Presente", 17);
    TQxFlatBoutonImage::ChargerImageBouton(bouton, bouton.property("CleDePropriete").toString().toStdString());
}
