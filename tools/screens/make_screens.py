#!/usr/bin/env python3
"""Writes the menu screens of Tarnhollow: assets/Scenes/MainMenu.json and ChooseLevelScene.json.

The screens are data; this script only saves typing the repetitive parts (the tiled background,
thirty level buttons, labelled buttons) and keeps the look of both screens in one place.
Run it after changing it and commit the JSON it writes:

    python3 tools/screens/make_screens.py [--out DIR]

Layout units are those of the 1280x800 reference screen, y up. Every fixed text is a text id
of assets/I18N.json, replaced by the player's language through an I18NText.
"""

import argparse
import json
import pathlib

REFERENCE = (1280, 800)
LEVELS = 30
LEVELS_PER_PAGE = 10
PARCHMENT = "#e8dab8"
GOLD = "#eec458"
DIM = [0.047, 0.031, 0.063, 0.72]  # the palette's shadow, most of the way opaque
I18N_FILE = "I18N"


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, anchor_max=None):
    return {
        "type": "RectTransform",
        "anchorMin": list(anchor),
        "anchorMax": list(anchor_max if anchor_max else anchor),
        "pivot": list(pivot if pivot else anchor),
        "anchoredPosition": list(pos),
        "sizeDelta": list(size),
    }


def stretch(margin=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "pivot": [0.5, 0.5], "anchoredPosition": [0, 0],
            "sizeDelta": [-2 * margin, -2 * margin]}


def obj(name, components, children=None, active=None):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if active is not None:
        o["active"] = active
    return o


def text(name, text_id, r, size=32, color=PARCHMENT, align="MiddleCenter", localized=True):
    components = [r, {"type": "Text", "text": text_id, "fontSize": size, "alignment": align,
                      "color": color}]
    if localized:
        components.append({"type": "I18NText"})
    return obj(name, components)


def image(name, sprite, r, raycast=False, sliced=False):
    i = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if sliced:
        i["imageType"] = "Sliced"
    return obj(name, [r, i])


def focus_first(priority):
    """The button that takes the keyboard's focus when its screen or panel opens."""
    return {"type": "FocusFirst", "Priority": priority}


def bind(path, component, method):
    return {"object": path, "component": component, "method": method}


def wide_button(path, r, label_id, icon, on_click, extra=None):
    """A wooden button with an icon at its left and a label."""
    name = path.rsplit("/", 1)[-1]
    components = [r, {"type": "Image", "sprite": "Sprites/UI/button_wide", "imageType": "Sliced"},
                  {"type": "Button", "pressedSprite": "Sprites/UI/button_wide_pressed",
                   "onClick": on_click}]
    components += extra or []
    height = r["sizeDelta"][1]
    children = [
        image("Icon", "Sprites/UI/" + icon, rect((0, 0.5), (20, 0), (48, 48))),
        text("Label", label_id, stretch() | {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                            "sizeDelta": [-96, 0], "anchoredPosition": [28, 0]},
             size=int(height * 0.45)),
    ]
    return obj(name, components, children)


def round_button(path, r, icon, on_click=None, extra=None, icon_name="Icon"):
    name = path.rsplit("/", 1)[-1]
    button = {"type": "Button", "targetGraphic": path + "/" + icon_name,
              "pressedSprite": "Sprites/UI/button_round_pressed"}
    if on_click:
        button["onClick"] = on_click
    components = [r, {"type": "Image", "sprite": "Sprites/UI/button_round"}, button]
    components += extra or []
    return obj(name, components, [image(icon_name, "Sprites/UI/" + icon,
                                        rect(size=(48, 48)))])


def background():
    """The stone wall behind the menus, tiled from its 128x128 picture about the middle of the
    screen, far enough for any window shape (the canvas grows wider than the reference screen
    in a wide window and taller in a tall one)."""
    tiles = []
    # Odd counts keep a tile on the middle; these cover windows from 9:17 (tall) to 4.6:1.
    columns = -(-int(REFERENCE[0] * 1.6) // 128) | 1
    rows = -(-int(REFERENCE[1] * 1.75) // 128) | 1
    for row in range(rows):
        for column in range(columns):
            x = (column - columns // 2) * 128
            y = (row - rows // 2) * 128
            tiles.append(image(f"Tile {column},{row}", "Sprites/UI/menu_background",
                               rect((0.5, 0.5), (x, y), (128, 128), (0.5, 0.5))))
    return obj("Background", [stretch()], tiles)


def systems(*extra):
    """What every menu screen runs: the bus and job tickers, the settings, the texts."""
    return obj("Systems", [
        {"type": "KelEventUpdater"},
        {"type": "JobExecutorUpdater"},
        {"type": "PrefsManager"},
        {"type": "DefaultI18NInitializer", "FilePath": I18N_FILE},
        *extra,
    ])


def sound_objects():
    """The sound effects (four channels) and the background music; the first screen's copies
    live on, later ones only renew the bus registrations."""
    return [
        obj("SoundManager", [{"type": "SoundManager"}] + [{"type": "AudioSource"}] * 4),
        obj("Music", [{"type": "AudioSource", "clip": "Music/background", "loop": True,
                       "music": True, "volume": 0.8},
                      {"type": "MainMenuBackground"}]),
    ]


# Panels carry HideOnLoad; without it they are saved inactive, which hides them the same way
# (their components are still created and register themselves).
HIDE_ON_LOAD = True


def hidden_panel(name, components, children):
    """A panel hidden from the moment its screen is created."""
    if HIDE_ON_LOAD:
        return obj(name, components + [{"type": "HideOnLoad"}], children)
    return obj(name, components, children, active=False)


def rate_me_panel():
    path = "Canvas/RateMe"
    panel = "RateMePanel"
    buttons = [
        ("Rate", "rate_rate", "icon_star", "OnRateItClick", (-170, -60)),
        ("Feedback", "rate_feedback", "icon_share", "SendFeedback", (170, -60)),
        ("Later", "rate_later", "icon_back", "LaterClick", (-170, -150)),
        ("Never", "rate_never", "icon_exit", "CancelClick", (170, -150)),
    ]
    box = obj("Box", [rect(size=(760, 460)),
                      {"type": "Image", "sprite": "Sprites/UI/panel", "imageType": "Sliced"}], [
        text("Title", "rate_title", rect((0.5, 1), (0, -50), (680, 60), (0.5, 0.5)), size=40,
             color=GOLD),
        text("Body", "rate_body", rect((0.5, 1), (0, -130), (680, 100), (0.5, 0.5)), size=26),
    ] + [
        wide_button(f"{path}/Box/{name}", rect((0.5, 0.5), pos, (320, 72)), label, icon,
                    [bind(path, panel, method)], [focus_first(5)] if name == "Later" else None)
        for name, label, icon, method, pos in buttons
    ])
    return hidden_panel("RateMe", [stretch(), {"type": "Image", "color": DIM}, {"type": panel}],
                        [box])


SETTINGS = "Prefab/UI/SettingsPanel"


def settings_panel():
    """The settings, one template for the main menu and the pause panel. Paths inside it start
    at its own root; screens place it under their canvas as "Settings"."""
    panel = "SettingsPanel"
    rows = [
        # (row, label id, value text, less, more)
        ("Language", "settings_language", "PreviousLanguage", "NextLanguage"),
        ("Effects", "settings_effects", "EffectsDown", "EffectsUp"),
        ("Music", "settings_music", "MusicDown", "MusicUp"),
    ]
    children = [text("Title", "settings_title", rect((0.5, 1), (0, -50), (720, 60)), size=40,
                     color=GOLD)]
    for i, (row, label, less, more) in enumerate(rows):
        y = 170 - i * 96
        children += [
            text(f"{row}Label", label, rect((0.5, 0.5), (-180, y), (380, 64)), size=28,
                 align="MiddleLeft"),
            round_button(f"Box/{row}Less", rect((0.5, 0.5), (60, y), (72, 72)), "icon_page_prev",
                         [bind(".", panel, less)]),
            obj(f"{row}Value", [rect((0.5, 0.5), (190, y), (170, 64)),
                                {"type": "Text", "text": "", "fontSize": 28,
                                 "alignment": "MiddleCenter", "color": PARCHMENT,
                                 "raycastTarget": False}]),
            round_button(f"Box/{row}More", rect((0.5, 0.5), (320, y), (72, 72)), "icon_page_next",
                         [bind(".", panel, more)]),
        ]
    y = 170 - len(rows) * 96
    children += [
        text("FullscreenLabel", "settings_fullscreen", rect((0.5, 0.5), (-180, y), (380, 64)),
             size=28, align="MiddleLeft"),
        obj("Fullscreen", [rect((0.5, 0.5), (190, y), (300, 72)),
                           {"type": "Image", "sprite": "Sprites/UI/button_wide",
                            "imageType": "Sliced"},
                           {"type": "Button", "pressedSprite": "Sprites/UI/button_wide_pressed",
                            "onClick": [bind(".", panel, "ToggleFullscreen")]}], [
            obj("State", [stretch(), {"type": "Text", "text": "", "fontSize": 28,
                                      "alignment": "MiddleCenter", "color": PARCHMENT,
                                      "raycastTarget": False}])]),
        wide_button("Box/Back", rect((0.5, 0), (0, 40), (320, 72)), "button_back", "icon_back",
                    [bind(".", panel, "Close")], [focus_first(20)]),
    ]
    box = obj("Box", [rect(size=(840, 660)),
                      {"type": "Image", "sprite": "Sprites/UI/panel", "imageType": "Sliced"}],
              children)
    return hidden_panel("Settings", [stretch(), {"type": "Image", "color": DIM},
                                     {"type": panel, "LanguageText": "Box/LanguageValue",
                                      "EffectsText": "Box/EffectsValue",
                                      "MusicText": "Box/MusicValue",
                                      "FullscreenText": "Box/Fullscreen/State"}], [box])


HELP = "Prefab/UI/HelpPanel"


def help_panel():
    """The keys and the map objects, one template for the main menu and the pause panel."""
    children = [text("Title", "help_title", rect((0.5, 1), (0, -50), (900, 56)), size=40,
                     color=GOLD)]
    for i, line in enumerate(("help_keyboard", "help_controller", "help_touch")):
        children.append(text(line.title().replace("_", ""), line,
                             rect((0.5, 1), (0, -112 - i * 56), (1000, 52)), size=24,
                             align="MiddleLeft"))
    objects = [
        ("Coin", "help_coin", ["coin_0"]),
        ("Key", "help_key", ["key_blue", "lock_blue"]),
        ("Stakes", "help_stakes", ["stakes_off", "stakes_on"]),
        ("Platform", "help_platform", ["platform_0", "platform_button_on"]),
        ("Rotate", "help_rotate", ["rotate_block_LeftRight", "rotate_button_on"]),
        ("Door", "help_door", ["door_closed", "door_open_2"]),
    ]
    for i, (name, line, pictures) in enumerate(objects):
        y = -290 - i * 56
        row = [image(f"Picture {k + 1}", "Sprites/Map/" + picture,
                     rect((0, 0.5), (24 + k * 56, 0), (48, 48), (0, 0.5)))
               for k, picture in enumerate(pictures)]
        row.append(text("Text", line, rect((0, 0.5), (144, 0), (860, 52), (0, 0.5)), size=24,
                        align="MiddleLeft"))
        children.append(obj(name, [rect((0.5, 1), (0, y), (1000, 56))], row))
    children.append(wide_button("Box/Back", rect((0.5, 0), (0, 24), (320, 72)), "button_back",
                                "icon_back", [bind(".", "HelpPanel", "Close")],
                                [focus_first(20)]))
    box = obj("Box", [rect(size=(1100, 760)),
                      {"type": "Image", "sprite": "Sprites/UI/panel", "imageType": "Sliced"}],
              children)
    return hidden_panel("Help", [stretch(), {"type": "Image", "color": DIM},
                                 {"type": "HelpPanel"}], [box])


def help_button(path, r):
    """A round button with a question mark that opens the help."""
    return obj(path.rsplit("/", 1)[-1], [
        r, {"type": "Image", "sprite": "Sprites/UI/button_round"},
        {"type": "Button", "pressedSprite": "Sprites/UI/button_round_pressed",
         "onClick": [bind("Canvas/Help", "HelpPanel", "Open")]}],
        [text("Mark", "?", stretch(), size=int(r["sizeDelta"][1] * 0.5), color=PARCHMENT,
              localized=False)])


def main_menu():
    menu = "Canvas/Menu"
    column = [
        ("Play", "menu_play", "icon_play",
         [{"type": "Button", "onClick": [bind(menu, "MainMenuButtons", "LoadChooseLevelScene")]},
          focus_first(1)]),
        # Continue, when it shows, is the menu's main button.
        ("Continue", "menu_continue", "icon_continue", [{"type": "ContinueButton"},
                                                        focus_first(2)]),
        ("Build", "menu_build", "icon_build",
         [{"type": "Button", "onClick": [bind(menu, "MainMenuButtons", "OpenEditor")]}]),
        ("Share", "menu_share", "icon_share",
         [{"type": "Button", "onClick": [bind(menu, "MainMenuButtons", "OpenShareIt")]}]),
        ("Settings", "menu_settings", "icon_settings",
         [{"type": "Button", "onClick": [bind("Canvas/Settings", "SettingsPanel", "Open")]}]),
        ("Exit", "menu_exit", "icon_exit",
         [{"type": "Button", "onClick": [bind(menu, "MainMenuButtons", "ExitButton")]}]),
    ]
    buttons = []
    for name, label, icon, components in column:
        on_click = components[0].get("onClick", []) if components[0]["type"] == "Button" else []
        extra = components[1:] if components[0]["type"] == "Button" else components
        buttons.append(wide_button(f"{menu}/{name}", rect((0.5, 0.5), (0, 0), (400, 72)), label,
                                   icon, on_click, extra))
    # The buttons stack below the title with no gap where Continue hides itself; the column is
    # centred 90 below the middle of the screen, compact enough for six buttons under the
    # title in a wide window (the canvas is shorter there).
    stack = {"type": "VerticalLayoutGroup", "padding": {"top": 180}, "spacing": 8,
             "childAlignment": "MiddleCenter", "childControlWidth": False,
             "childControlHeight": False}
    canvas = obj("Canvas", [{"type": "Canvas", "referenceResolution": list(REFERENCE)}], [
        background(),
        image("Logo", "Sprites/UI/logo", rect((0.5, 1), (0, -150), (574, 92), (0.5, 0.5))),
        obj("Menu", [stretch(), stack, {"type": "MainMenuButtons", "ShareNote": "Canvas/ShareNote"}],
            buttons),
        round_button("Canvas/Sound", rect((1, 1), (-80, -80), (96, 96), (0.5, 0.5)),
                     "icon_sound_on", extra=[{"type": "SoundOnOffButton",
                                              "SoundOnSprite": "Sprites/UI/icon_sound_on",
                                              "SoundOffSprite": "Sprites/UI/icon_sound_off"}]),
        help_button("Canvas/HelpButton", rect((0, 1), (80, -80), (96, 96), (0.5, 0.5))),
        # Shown for a moment once Share has put the link on the clipboard.
        obj("ShareNote", text("ShareNote", "share_copied",
                              rect((0.5, 0), (0, 60), (900, 48), (0.5, 0.5)), size=30,
                              color=GOLD)["components"], active=False),
        # The game's version, small in the bottom right-hand corner.
        obj("Version", text("Version", "", rect((1, 0), (-16, 12), (240, 32), (1, 0)), size=22,
                            color=PARCHMENT, align="LowerRight", localized=False)["components"]
            + [{"type": "VersionLabel"}]),
        rate_me_panel(),
        {"name": "Settings", "prefab": SETTINGS},
        {"name": "Help", "prefab": HELP},
    ])
    return {"objects": [
        systems({"type": "HelpKey", "Help": "Canvas/Help"}, {"type": "LevelFileDrop"}),
        *sound_objects(),
        obj("Adverts", [{"type": "GoogleInterstitialAd"}]),
        canvas,
    ]}


def level_button(level):
    column = (level - 1) % 5
    row = ((level - 1) % LEVELS_PER_PAGE) // 5
    x = (column - 2) * 190
    y = 100 - row * 200
    path = f"Canvas/Pager/Content/Page {(level - 1) // LEVELS_PER_PAGE + 1}/Level {level}"
    # A locked level shows a padlock with its number, smaller, under it.
    locked_number = text("LockedNumber", str(level), rect((0.5, 0), (0, 42), (120, 40),
                                                          (0.5, 0.5)),
                         size=34, color=PARCHMENT, localized=False)
    locked_number["active"] = False
    return obj(f"Level {level}", [
        rect((0.5, 0.5), (x, y), (160, 160)),
        {"type": "Image", "sprite": "Sprites/UI/level_unlocked"},
        {"type": "Button"},
        {"type": "ChooseLevelButton", "LevelId": level, "LockedSprite": "Sprites/UI/level_locked",
         "NumberLabel": f"{path}/Number", "LockedNumberLabel": f"{path}/LockedNumber"},
    ], [
        text("Number", str(level), stretch(), size=64, color=PARCHMENT, localized=False),
        locked_number,
        # The best time, under the button once the level is won.
        obj("Best", [
            rect((0, 0), (0, -4), (40, 30), (0.5, 1), anchor_max=(1, 0)),
            {"type": "Text", "text": "", "fontSize": 24, "alignment": "UpperCenter",
             "wrap": False, "color": GOLD, "raycastTarget": False},
            {"type": "BestTimeLabel", "LevelId": level},
        ]),
    ])


MY_LEVELS_PAGE = "Canvas/Pager/Content/Page 4"
MY_LEVEL_CELL = "Prefab/UI/MyLevelCell"
ROW_HEIGHT = 76


def small_button(name, label_id, r, extra=None):
    """A wooden button with a short label, for the rows of a list."""
    components = [r, {"type": "Image", "sprite": "Sprites/UI/button_wide", "imageType": "Sliced"},
                  {"type": "Button", "pressedSprite": "Sprites/UI/button_wide_pressed"}]
    return obj(name, components + (extra or []),
               [text("Label", label_id, stretch() | {"sizeDelta": [-10, 0]}, size=19)])


def my_level_cell():
    """One row of "My levels": name and size or the damage at the left, the best time, then
    the buttons. Paths inside it start at its own root."""
    height = ROW_HEIGHT
    children = [
        text("Name", "", rect((0, 1), (16, -5), (420, 32), (0, 1)), size=27, align="MiddleLeft",
             localized=False),
        # Wide enough for a damaged file's reason, which takes the place of the buttons.
        text("Details", "", rect((0, 0), (16, 2), (830, 36), (0, 0)), size=17, align="UpperLeft",
             color="#c8b48c", localized=False),
        text("Best", "", rect((0, 0.5), (440, 0), (150, 56), (0, 0.5)), size=19, color=GOLD,
             localized=False),
        small_button("Play", "menu_play", rect((0, 0.5), (596, 0), (124, 54), (0, 0.5)),
                     [focus_first(1)]),
        small_button("Edit", "my_edit", rect((0, 0.5), (726, 0), (124, 54), (0, 0.5))),
        small_button("Delete", "my_delete", rect((0, 0.5), (856, 0), (124, 54), (0, 0.5))),
    ]
    return obj("MyLevelRow", [
        {"type": "RectTransform", "sizeDelta": [990, height]},
        {"type": "Image", "sprite": "Sprites/UI/label_plate", "imageType": "Sliced",
         "color": [1, 1, 1, 0.9]},
        {"type": "MyLevelCell", "NameText": "Name", "DetailsText": "Details",
         "BestText": "Best", "PlayButton": "Play", "EditButton": "Edit",
         "DeleteButton": "Delete"},
    ], children)


def my_levels_page(page_size):
    path = MY_LEVELS_PAGE
    list_height = 330
    return obj("Page 4", [
        rect(size=page_size),
        {"type": "MyLevelsPage", "List": f"{path}/List", "CellTemplate": MY_LEVEL_CELL,
         "EmptyText": f"{path}/Empty", "MessageText": f"{path}/Message",
         "ConfirmPanel": "Canvas/Confirm", "ConfirmText": "Canvas/Confirm/Box/Question",
         "Pager": "Canvas/Pager", "PageIndex": 3, "RowHeight": ROW_HEIGHT},
    ], [
        text("Heading", "choose_my_levels", rect((0.5, 1), (0, -22), (900, 44), (0.5, 0.5)),
             size=36, color=GOLD),
        obj("List", [
            rect((0.5, 1), (0, -50), (1000, list_height), (0.5, 1)),
            {"type": "Image", "color": [0, 0, 0, 0.25]},
            {"type": "RectMask"},
            {"type": "ScrollArea", "content": f"{path}/List/Content", "horizontal": False,
             "movementType": "Clamped", "scrollSensitivity": ROW_HEIGHT},
            {"type": "ListView"},
        ], [obj("Content", [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
             "pivot": [0.5, 1], "sizeDelta": [0, 0]},
            {"type": "VerticalLayoutGroup",
             "padding": {"top": 4, "bottom": 4, "left": 5, "right": 5}, "spacing": 6},
        ])]),
        text("Empty", "my_empty", rect((0.5, 1), (0, -50 - list_height / 2), (820, 160),
                                       (0.5, 0.5)), size=28),
        text("Message", "", rect((0.5, 0), (0, 28), (980, 50), (0.5, 0.5)), size=21,
             localized=False),
    ])


def confirm_panel():
    """The question before a level of "My levels" is deleted."""
    box = obj("Box", [rect(size=(760, 340)),
                      {"type": "Image", "sprite": "Sprites/UI/panel", "imageType": "Sliced"}], [
        text("Question", "", rect((0.5, 1), (0, -100), (660, 130), (0.5, 0.5)), size=30,
             localized=False),
        wide_button("Canvas/Confirm/Box/Delete", rect((0.5, 0.5), (-170, -90), (320, 72)),
                    "my_delete", "icon_exit",
                    [bind(MY_LEVELS_PAGE, "MyLevelsPage", "ConfirmDelete")]),
        wide_button("Canvas/Confirm/Box/Keep", rect((0.5, 0.5), (170, -90), (320, 72)),
                    "my_keep", "icon_back", [bind("Canvas/Confirm", "ConfirmPanel", "Close")],
                    [focus_first(40)]),
    ])
    return hidden_panel("Confirm", [stretch(), {"type": "Image", "color": DIM},
                                    {"type": "ConfirmPanel"}], [box])


def choose_level():
    number_pages = LEVELS // LEVELS_PER_PAGE
    pages = number_pages + 1  # and "My levels"
    page_size = (1000, 440)
    page_objects = []
    for page in range(number_pages):
        first = page * LEVELS_PER_PAGE + 1
        # The pager lays the pages out side by side when it starts.
        page_objects.append(obj(f"Page {page + 1}", [rect(size=page_size)],
            [level_button(level) for level in range(first, first + LEVELS_PER_PAGE)]))
    page_objects.append(my_levels_page(page_size))
    pager = obj("Pager", [
        rect((0.5, 0.5), (0, 0), page_size),
        {"type": "Image", "color": [0, 0, 0, 0]},
        {"type": "RectMask"},
        {"type": "ScrollArea", "content": "Canvas/Pager/Content", "horizontal": True,
         "vertical": False},
        {"type": "MySnapRect", "PrevButton": "Canvas/Previous", "NextButton": "Canvas/Next",
         "UnselectedPage": "Sprites/UI/dot_off", "SelectedPage": "Sprites/UI/dot_on",
         "PageSelectionIcons": "Canvas/Pages"},
    ], [obj("Content", [rect(size=(page_size[0] * pages, page_size[1]))], page_objects)])
    dots = obj("Pages", [rect((0.5, 0.5), (0, -270), (48 * pages, 48))], [
        obj(f"Page {page + 1}", [rect((0.5, 0.5), ((page - (pages - 1) / 2) * 48, 0), (24, 24)),
                                 {"type": "Image", "sprite": "Sprites/UI/dot_off"},
                                 {"type": "Button"}])
        for page in range(pages)])
    canvas = obj("Canvas", [{"type": "Canvas", "referenceResolution": list(REFERENCE)}], [
        background(),
        text("Title", "choose_title", rect((0.5, 1), (0, -90), (900, 80), (0.5, 0.5)), size=52,
             color=GOLD),
        round_button("Canvas/Back", rect((0, 1), (80, -80), (96, 96), (0.5, 0.5)), "icon_back",
                     [bind("Systems", "BackButtonChooseLevel", "GoBack")]),
        pager,
        round_button("Canvas/Previous", rect((0.5, 0.5), (-580, 0), (96, 96)), "icon_page_prev"),
        round_button("Canvas/Next", rect((0.5, 0.5), (580, 0), (96, 96)), "icon_page_next"),
        dots,
        confirm_panel(),
    ])
    return {"objects": [
        systems({"type": "BackButtonChooseLevel", "Panel": "Canvas/Confirm"},
                {"type": "LevelFileDrop"}),
        *sound_objects(),
        canvas,
    ]}


def dump(o, indent=0):
    """One object per block, each component on a line of its own."""
    pad = "  " * indent
    compact = {"separators": (", ", ": "), "ensure_ascii": False}
    if "prefab" in o:
        return pad + json.dumps(o, **compact)
    lines = [pad + "{ \"name\": " + json.dumps(o["name"], **compact) + ","]
    if "active" in o:
        lines.append(pad + "  \"active\": " + json.dumps(o["active"]) + ",")
    lines.append(pad + "  \"components\": [")
    lines.append(",\n".join(pad + "    " + json.dumps(c, **compact) for c in o["components"]))
    lines.append(pad + "  ]" + ("," if o.get("children") else ""))
    if o.get("children"):
        lines.append(pad + "  \"children\": [")
        lines.append(",\n".join(dump(c, indent + 2) for c in o["children"]))
        lines.append(pad + "  ]")
    lines.append(pad + "}")
    return "\n".join(lines)


def write(path, screen, title, template=False):
    if template:
        body = dump(screen["objects"][0])
    else:
        body = "{\n\"objects\": [\n" + ",\n".join(dump(o, 1) for o in screen["objects"]) + "\n]\n}"
    json.loads(body)  # the file must stay plain JSON
    path.write_text(f"// {title}\n// Written by tools/screens/make_screens.py; change the script, "
                    f"not this file.\n{body}\n", encoding="utf-8")
    print(f"make_screens: {path}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = pathlib.Path(__file__).resolve().parents[2]
    parser.add_argument("--out", type=pathlib.Path, default=root / "assets" / "Scenes")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    write(args.out / "MainMenu.json", main_menu(), "The main menu.")
    write(args.out / "ChooseLevelScene.json", choose_level(), "The level choice.")
    prefabs = args.out.parent / "Prefab" / "UI"
    write(prefabs / "SettingsPanel.json", {"objects": [settings_panel()]},
          "The settings panel of the main menu and the pause panel.", template=True)
    write(prefabs / "HelpPanel.json", {"objects": [help_panel()]},
          "The help panel of the main menu and the pause panel.", template=True)
    write(prefabs / "MyLevelCell.json", {"objects": [my_level_cell()]},
          "One row of the level choice's \"My levels\".", template=True)


if __name__ == "__main__":
    main()
