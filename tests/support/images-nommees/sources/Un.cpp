// Asks for one picture that is there (in another case) and one that is not.
void Dessiner(bool choix)
{
    const QImage image = ImageRessource(choix ? "PRESENTE" : "Absente");
    Trace("Absente n'est pas une image ici");
}
