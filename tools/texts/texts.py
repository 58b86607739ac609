#!/usr/bin/env python3
"""The texts of Tarnhollow's screens in its six languages, written to assets/I18N.json.

    python3 tools/texts/texts.py [--out FILE]

Language codes are the game's own: ru Russian, en English, ge German, sp Spanish, fr French,
it Italian. "{0}" stands for what the game puts in (a level's number, a time). Every id here is used by a
screen, the advert card or the level name; the English texts are also built into the game
(src/game/texts/GameTexts.cpp, written by this script too) for when the file cannot be read,
and a test keeps the two equal.
"""

import argparse
import json
import pathlib

LANGUAGES = ["en", "ru", "ge", "sp", "fr", "it"]

TEXTS = [
    # Main menu.
    ("menu_play", "Play", "Играть", "Spielen", "Jugar", "Jouer", "Gioca"),
    ("menu_continue", "Continue", "Продолжить", "Weiterspielen", "Continuar", "Continuer",
     "Continua"),
    ("menu_share", "Share", "Поделиться", "Teilen", "Compartir", "Partager", "Condividi"),
    ("menu_exit", "Exit", "Выход", "Beenden", "Salir", "Quitter", "Esci"),
    ("share_copied", "Link copied to the clipboard", "Ссылка скопирована в буфер обмена",
     "Link in die Zwischenablage kopiert", "Enlace copiado al portapapeles",
     "Lien copié dans le presse-papiers", "Link copiato negli appunti"),
    ("menu_build", "Build", "Строить", "Bauen", "Construir", "Construire", "Costruisci"),
    # The level choice's page of the player's own levels.
    ("choose_my_levels", "My levels", "Мои уровни", "Meine Level", "Mis niveles",
     "Mes niveaux", "I miei livelli"),
    ("my_empty", "None yet. Make one with Build in the main menu, or drop a level file here.",
     "Своих уровней пока нет. Создайте уровень кнопкой «Строить» в главном меню или "
     "перетащите файл уровня в это окно.",
     "Noch keine eigenen Level. Bau eins mit „Bauen“ im Hauptmenü oder zieh eine Leveldatei "
     "in dieses Fenster.",
     "Aún no tienes niveles propios. Crea uno con «Construir» en el menú principal o suelta "
     "un archivo de nivel en esta ventana.",
     "Pas encore de niveaux à vous. Créez-en un avec « Construire » dans le menu principal, "
     "ou déposez un fichier de niveau sur cette fenêtre.",
     "Nessun livello tuo per ora. Creane uno con «Costruisci» nel menu principale, oppure "
     "trascina un file di livello in questa finestra."),
    ("my_size", "{0} × {1} tiles, {2} objects", "{0} × {1} клеток, объектов: {2}",
     "{0} × {1} Felder, {2} Objekte", "{0} × {1} casillas, {2} objetos",
     "{0} × {1} cases, {2} objets", "{0} × {1} caselle, {2} oggetti"),
    ("my_best", "Best {0}", "Рекорд {0}", "Bestzeit {0}", "Récord {0}", "Record {0}",
     "Record {0}"),
    ("my_not_won", "Not won yet", "Не пройден", "Noch offen", "Sin superar", "Pas encore gagné",
     "Non ancora vinto"),
    ("my_damaged", "Damaged: {0}", "Повреждён: {0}", "Beschädigt: {0}", "Dañado: {0}",
     "Endommagé : {0}", "Danneggiato: {0}"),
    ("my_edit", "Edit", "Изменить", "Bearbeiten", "Editar", "Modifier", "Modifica"),
    ("my_delete", "Delete", "Удалить", "Löschen", "Borrar", "Supprimer", "Elimina"),
    ("my_keep", "Keep", "Оставить", "Behalten", "Conservar", "Garder", "Tieni"),
    ("my_confirm_delete", "Delete the level \u201c{0}\u201d? This cannot be undone.",
     "Удалить уровень «{0}»? Это нельзя отменить.",
     "Das Level „{0}“ löschen? Das lässt sich nicht rückgängig machen.",
     "¿Borrar el nivel «{0}»? No se puede deshacer.",
     "Supprimer le niveau « {0} » ? C'est définitif.",
     "Eliminare il livello «{0}»? Non si può annullare."),
    ("my_deleted", "\u201c{0}\u201d was deleted.", "Уровень «{0}» удалён.",
     "„{0}“ wurde gelöscht.", "«{0}» se ha borrado.", "« {0} » a été supprimé.",
     "«{0}» è stato eliminato."),
    ("my_delete_failed", "\u201c{0}\u201d cannot be deleted: {1}", "Не удалось удалить «{0}»: {1}",
     "„{0}“ lässt sich nicht löschen: {1}", "No se puede borrar «{0}»: {1}",
     "Impossible de supprimer « {0} » : {1}", "Impossibile eliminare «{0}»: {1}"),
    ("my_added", "\u201c{0}\u201d was added to My levels.", "Уровень «{0}» добавлен в «Мои уровни».",
     "„{0}“ ist jetzt unter „Meine Level“.", "«{0}» se ha añadido a Mis niveles.",
     "« {0} » a été ajouté à Mes niveaux.", "«{0}» è stato aggiunto ai tuoi livelli."),
    ("my_refused", "\u201c{0}\u201d was not added: {1}", "Файл «{0}» не добавлен: {1}",
     "„{0}“ wurde nicht übernommen: {1}", "«{0}» no se ha añadido: {1}",
     "« {0} » n'a pas été ajouté : {1}", "«{0}» non è stato aggiunto: {1}"),
    # Rate-me panel.
    ("rate_title", "Enjoying Tarnhollow?", "Нравится Tarnhollow?", "Gefällt dir Tarnhollow?",
     "¿Te gusta Tarnhollow?", "Vous aimez Tarnhollow ?", "Ti piace Tarnhollow?"),
    ("rate_body", "If you like the game, please rate it in the store. It helps us a lot!",
     "Если вам нравится игра, оцените её в магазине. Это нам очень поможет!",
     "Wenn dir das Spiel gefällt, bewerte es bitte im Store. Das hilft uns sehr!",
     "Si te gusta el juego, valóralo en la tienda. ¡Nos ayuda mucho!",
     "Si le jeu vous plaît, notez-le dans la boutique. Cela nous aide beaucoup !",
     "Se il gioco ti piace, valutalo nello store. Ci aiuta molto!"),
    ("rate_rate", "Rate", "Оценить", "Bewerten", "Valorar", "Noter", "Valuta"),
    ("rate_feedback", "Feedback", "Отзыв", "Feedback", "Opinión", "Avis", "Parere"),
    ("rate_later", "Later", "Позже", "Später", "Más tarde", "Plus tard", "Più tardi"),
    ("rate_never", "No, thanks", "Нет, спасибо", "Nein, danke", "No, gracias", "Non merci",
     "No, grazie"),
    ("menu_settings", "Settings", "Настройки", "Einstellungen", "Ajustes", "Réglages",
     "Impostazioni"),
    # Settings panel.
    ("settings_title", "Settings", "Настройки", "Einstellungen", "Ajustes", "Réglages",
     "Impostazioni"),
    ("settings_language", "Language", "Язык", "Sprache", "Idioma", "Langue", "Lingua"),
    ("settings_effects", "Sound effects", "Звуковые эффекты", "Soundeffekte", "Efectos",
     "Effets sonores", "Effetti sonori"),
    ("settings_music", "Music", "Музыка", "Musik", "Música", "Musique", "Musica"),
    ("settings_fullscreen", "Full screen", "Во весь экран", "Vollbild", "Pantalla completa",
     "Plein écran", "Schermo intero"),
    ("settings_on", "On", "Вкл.", "An", "Sí", "Oui", "Sì"),
    ("settings_off", "Off", "Выкл.", "Aus", "No", "Non", "No"),
    ("button_back", "Back", "Назад", "Zurück", "Volver", "Retour", "Indietro"),
    # Help panel.
    ("menu_help", "Help", "Помощь", "Hilfe", "Ayuda", "Aide", "Aiuto"),
    ("help_title", "How to play", "Как играть", "So wird gespielt", "Cómo jugar",
     "Comment jouer", "Come si gioca"),
    ("help_keyboard",
     "Keyboard: arrows or W A S D walk. Esc or P: pause, M: map, R: restart, F1: help.",
     "Клавиатура: стрелки или W A S D — ходьба. Esc или P — пауза, M — карта, R — заново, F1 — помощь.",
     "Tastatur: Pfeile oder W A S D zum Gehen. Esc oder P: Pause, M: Karte, R: neu, F1: Hilfe.",
     "Teclado: flechas o W A S D para andar. Esc o P: pausa, M: mapa, R: reiniciar, F1: ayuda.",
     "Clavier : flèches ou W A S D pour marcher. Échap ou P : pause, M : carte, R : recommencer, F1 : aide.",
     "Tastiera: frecce o W A S D per camminare. Esc o P: pausa, M: mappa, R: ricomincia, F1: aiuto."),
    ("help_controller",
     "Controller: D-pad or stick walk, A presses, B goes back, Start pauses, Y: map.",
     "Геймпад: крестовина или стик — ходьба, A — нажать, B — назад, Start — пауза, Y — карта.",
     "Controller: Steuerkreuz oder Stick zum Gehen, A drückt, B zurück, Start: Pause, Y: Karte.",
     "Mando: cruceta o stick para andar, A pulsa, B atrás, Start: pausa, Y: mapa.",
     "Manette : croix ou stick pour marcher, A appuie, B retour, Start : pause, Y : carte.",
     "Controller: croce o levetta per camminare, A preme, B indietro, Start: pausa, Y: mappa."),
    ("help_touch", "Touch: hold a direction button to walk; the eye shows the map.",
     "Касание: держите кнопку направления, чтобы идти; глаз показывает карту.",
     "Touch: Richtungstaste halten zum Gehen; das Auge zeigt die Karte.",
     "Táctil: mantén un botón de dirección para andar; el ojo muestra el mapa.",
     "Tactile : maintenez un bouton de direction pour marcher ; l'œil montre la carte.",
     "Touch: tieni premuto un tasto di direzione per camminare; l'occhio mostra la mappa."),
    ("help_coin", "Take every coin: the door opens when none is left.",
     "Соберите все монеты: дверь откроется, когда их не останется.",
     "Sammle alle Münzen: Die Tür öffnet sich, wenn keine mehr übrig ist.",
     "Coge todas las monedas: la puerta se abre cuando no queda ninguna.",
     "Ramassez toutes les pièces : la porte s'ouvre quand il n'en reste plus.",
     "Raccogli tutte le monete: la porta si apre quando non ne resta nessuna."),
    ("help_key", "A key opens the lock of its colour.",
     "Ключ открывает замок своего цвета.",
     "Ein Schlüssel öffnet das Schloss seiner Farbe.",
     "Una llave abre el candado de su color.",
     "Une clé ouvre le verrou de sa couleur.",
     "Una chiave apre il lucchetto del suo colore."),
    ("help_stakes", "Spikes come and go: cross while they are down.",
     "Шипы то поднимаются, то опускаются: проходите, пока они внизу.",
     "Stacheln kommen und gehen: Geh hinüber, solange sie unten sind.",
     "Los pinchos suben y bajan: cruza mientras están abajo.",
     "Les pics montent et descendent : passez quand ils sont baissés.",
     "Gli spuntoni salgono e scendono: passa quando sono abbassati."),
    ("help_platform", "A moving floor carries you; its button sets it going.",
     "Движущаяся плита везёт вас; её кнопка запускает её.",
     "Ein fahrender Boden trägt dich; sein Schalter setzt ihn in Gang.",
     "Un suelo móvil te lleva; su botón lo pone en marcha.",
     "Un sol mobile vous emporte ; son bouton le met en marche.",
     "Un pavimento mobile ti trasporta; il suo pulsante lo avvia."),
    ("help_rotate", "The rotate button turns the blocks and their passages.",
     "Кнопка поворота вращает блоки и их проходы.",
     "Der Drehschalter dreht die Blöcke und ihre Durchgänge.",
     "El botón de giro gira los bloques y sus pasos.",
     "Le bouton de rotation fait tourner les blocs et leurs passages.",
     "Il pulsante di rotazione gira i blocchi e i loro passaggi."),
    ("help_door", "Walk into the open door to win the level.",
     "Войдите в открытую дверь, чтобы пройти уровень.",
     "Geh durch die offene Tür, um das Level zu schaffen.",
     "Entra por la puerta abierta para superar el nivel.",
     "Entrez par la porte ouverte pour finir le niveau.",
     "Entra dalla porta aperta per completare il livello."),
    # Level choice.
    ("choose_title", "Choose a level", "Выберите уровень", "Wähle ein Level", "Elige un nivel",
     "Choisissez un niveau", "Scegli un livello"),
    # Play screen.
    ("level_name", "Level {0}", "Уровень {0}", "Level {0}", "Nivel {0}", "Niveau {0}",
     "Livello {0}"),
    ("pause_title", "Paused", "Пауза", "Pause", "Pausa", "Pause", "Pausa"),
    ("pause_resume", "Resume", "Продолжить", "Weiter", "Reanudar", "Reprendre", "Riprendi"),
    ("button_restart", "Restart", "Заново", "Neu starten", "Reiniciar", "Recommencer",
     "Ricomincia"),
    ("button_main_menu", "Main menu", "Главное меню", "Hauptmenü", "Menú principal",
     "Menu principal", "Menu principale"),
    ("win_title", "Level complete!", "Уровень пройден!", "Level geschafft!", "¡Nivel superado!",
     "Niveau terminé !", "Livello completato!"),
    ("win_next", "Next level", "Следующий уровень", "Nächstes Level", "Siguiente nivel",
     "Niveau suivant", "Livello successivo"),
    ("win_completed", "You have found the way out of every maze. Well done!",
     "Вы нашли выход из всех лабиринтов. Отлично!",
     "Du hast aus jedem Labyrinth herausgefunden. Gut gemacht!",
     "Has encontrado la salida de todos los laberintos. ¡Bien hecho!",
     "Vous avez trouvé la sortie de tous les labyrinthes. Bravo !",
     "Hai trovato l'uscita di ogni labirinto. Ben fatto!"),
    # "{0}" is a time, "1:05.25".
    ("win_time", "Your time: {0}", "Ваше время: {0}", "Deine Zeit: {0}", "Tu tiempo: {0}",
     "Votre temps : {0}", "Il tuo tempo: {0}"),
    ("win_best", "Best time: {0}", "Лучшее время: {0}", "Bestzeit: {0}", "Mejor tiempo: {0}",
     "Meilleur temps : {0}", "Miglior tempo: {0}"),
    ("win_new_best", "A new best time!", "Новый рекорд!", "Neue Bestzeit!", "¡Nuevo récord!",
     "Nouveau record !", "Nuovo record!"),
    # Shown instead of the best time when the win could not be written to the data folder.
    ("win_not_saved", "Your progress could not be saved.", "Не удалось сохранить ваш прогресс.",
     "Dein Fortschritt konnte nicht gespeichert werden.", "No se ha podido guardar tu progreso.",
     "Votre progression n'a pas pu être enregistrée.",
     "Non è stato possibile salvare i tuoi progressi."),
    ("lose_title", "The spikes got you!", "Вас поймали шипы!", "Die Stacheln haben dich erwischt!",
     "¡Te han atrapado los pinchos!", "Les pointes vous ont eu !", "Le punte ti hanno preso!"),
    ("lose_restart", "Try again", "Ещё раз", "Nochmal", "Reintentar", "Réessayer", "Riprova"),
    # The advert card (the desktop's stand-in for adverts).
    ("ad_close", "Close", "Закрыть", "Schließen", "Cerrar", "Fermer", "Chiudi"),
    ("ad_title_tip", "Tip", "Совет", "Tipp", "Consejo", "Astuce", "Suggerimento"),
    ("ad_tip_1", "Collect every coin: only then does the exit door open.",
     "Соберите все монеты: только тогда откроется дверь выхода.",
     "Sammle alle Münzen: Erst dann öffnet sich die Ausgangstür.",
     "Recoge todas las monedas: solo entonces se abre la puerta de salida.",
     "Ramassez toutes les pièces : alors seulement la porte de sortie s'ouvre.",
     "Raccogli tutte le monete: solo allora si apre la porta d'uscita."),
    ("ad_tip_2", "A key opens every lock of its colour.",
     "Ключ открывает все замки своего цвета.",
     "Ein Schlüssel öffnet jedes Schloss seiner Farbe.",
     "Una llave abre todas las cerraduras de su color.",
     "Une clé ouvre toutes les serrures de sa couleur.",
     "Una chiave apre tutte le serrature del suo colore."),
    ("ad_tip_3", "Spikes rise once you step off them. Never walk back over a raised trap.",
     "Шипы поднимаются, когда вы сходите с ловушки. Не возвращайтесь на поднятые шипы.",
     "Die Stacheln fahren aus, sobald du die Falle verlässt. Lauf nie über eine "
     "ausgefahrene Falle zurück.",
     "Los pinchos salen en cuanto dejas la trampa. Nunca vuelvas a pisar una trampa activada.",
     "Les pointes sortent dès que vous quittez le piège. Ne repassez jamais sur un piège levé.",
     "Le punte si alzano appena lasci la trappola. Non ripassare mai su una trappola alzata."),
    ("ad_tip_4", "Floor buttons reverse every conveyor belt of the maze.",
     "Кнопки на полу меняют направление всех движущихся дорожек.",
     "Bodenschalter kehren jedes Förderband des Labyrinths um.",
     "Los botones del suelo invierten todas las cintas transportadoras del laberinto.",
     "Les boutons au sol inversent tous les tapis roulants du labyrinthe.",
     "I pulsanti sul pavimento invertono tutti i nastri trasportatori del labirinto."),
    ("ad_tip_5", "Lost? The eye button lets you look over the whole map.",
     "Заблудились? Кнопка с глазом позволяет осмотреть всю карту.",
     "Verlaufen? Mit dem Augen-Knopf überblickst du die ganze Karte.",
     "¿Perdido? El botón del ojo te deja ver todo el mapa.",
     "Perdu ? Le bouton en forme d'œil montre toute la carte.",
     "Ti sei perso? Il pulsante con l'occhio ti mostra tutta la mappa."),
    ("ad_title_level", "Back for more?", "Ещё разок?", "Noch eine Runde?", "¿Otra vuelta?",
     "Encore un tour ?", "Ancora un giro?"),
    ("ad_try_level", "Level {0} is waiting for you. Can you do it faster?",
     "Уровень {0} ждёт вас. Сможете пройти его быстрее?",
     "Level {0} wartet auf dich. Schaffst du es schneller?",
     "El nivel {0} te espera. ¿Puedes hacerlo más rápido?",
     "Le niveau {0} vous attend. Saurez-vous le finir plus vite ?",
     "Il livello {0} ti aspetta. Riesci a farlo più in fretta?"),
]


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=root / "assets" / "I18N.json")
    parser.add_argument("--cpp", type=pathlib.Path,
                        default=root / "src" / "game" / "texts" / "GameTexts.cpp")
    args = parser.parse_args()
    ids = [t[0] for t in TEXTS]
    assert len(ids) == len(set(ids)), "a text id is given twice"
    lines = ['{ "I18N": [']
    entries = []
    for entry in TEXTS:
        assert len(entry) == 1 + len(LANGUAGES), entry[0]
        members = {"id": entry[0]} | dict(zip(LANGUAGES, entry[1:]))
        entries.append("  " + json.dumps(members, ensure_ascii=False))
    lines.append(",\n".join(entries))
    lines.append("] }")
    args.out.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"texts: {len(TEXTS)} texts in {len(LANGUAGES)} languages -> {args.out}")
    english = LANGUAGES.index("en") + 1
    def row(t):
        # One line a text; a long one goes on a line of its own, as clang-format has it.
        key, value = json.dumps(t[0]), json.dumps(t[english])
        line = f"        {{{key}, {value}}},"
        return line if len(line) <= 100 else f"        {{{key},\n         {value}}},"
    rows = "\n".join(row(t) for t in TEXTS)
    args.cpp.write_text(CPP.format(rows=rows), encoding="utf-8")
    print(f"texts: English built-in texts -> {args.cpp}")


CPP = """// Written by tools/texts/texts.py from the same table as assets/I18N.json; change the script.
#include "game/texts/GameTexts.h"

namespace tarn {{

const std::unordered_map<std::string, std::string>& GameTexts::English() {{
    static const std::unordered_map<std::string, std::string> texts = {{
{rows}
    }};
    return texts;
}}

}}  // namespace tarn
"""


if __name__ == "__main__":
    main()
