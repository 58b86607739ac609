"""The one palette every Tarnhollow picture is drawn from.

Ramps run dark to light. Shadows lean cool and violet, highlights warm, so that stone,
moss, wood and brass sit together under the same torch light from the top left.
"""

OUTLINE = (20, 14, 24)
SHADOW = (12, 8, 16)  # drop shadows, used half transparent

STONE = [(38, 34, 46), (56, 52, 64), (78, 72, 86), (104, 98, 110), (138, 130, 138), (176, 168, 166)]
FLOOR = [(36, 29, 31), (50, 41, 40), (64, 53, 49), (79, 66, 58), (97, 82, 68)]
MOSS = [(30, 52, 34), (46, 78, 42), (74, 110, 52), (116, 146, 64), (164, 182, 88)]
WOOD = [(50, 30, 24), (78, 48, 32), (110, 70, 42), (142, 96, 56), (176, 128, 76)]
BRASS = [(92, 58, 24), (148, 98, 34), (204, 148, 52), (238, 196, 88), (255, 234, 160)]
RED = [(74, 20, 28), (132, 34, 38), (196, 58, 48), (236, 110, 80), (255, 172, 132)]
BLUE = [(22, 34, 78), (36, 70, 140), (62, 120, 200), (120, 180, 236), (196, 230, 255)]
YELLOW = [(112, 92, 22), (176, 152, 30), (228, 206, 58), (250, 236, 120), (255, 250, 200)]
IRON = [(26, 24, 32), (46, 44, 56), (72, 70, 86), (112, 110, 128), (172, 170, 188)]
TEAL = [(20, 58, 62), (30, 96, 96), (48, 140, 130), (96, 196, 170), (170, 236, 210)]
SKIN = [(120, 68, 48), (196, 124, 84), (236, 176, 128)]
PARCHMENT = [(150, 128, 96), (196, 176, 136), (232, 218, 184), (252, 246, 226)]
VIOLET = [(48, 30, 72), (84, 52, 124), (130, 86, 180), (186, 146, 230), (228, 206, 255)]
WHITE = (255, 255, 255)

# Key and lock colours by the game's key type names.
KEY_RAMPS = {"Blue": BLUE, "Yellow": YELLOW, "Black": IRON, "Red": RED}


def all_colours():
    out = {OUTLINE, SHADOW, WHITE}
    for ramp in (STONE, FLOOR, MOSS, WOOD, BRASS, RED, BLUE, YELLOW, IRON, TEAL, SKIN, PARCHMENT,
                 VIOLET):
        out |= set(ramp)
    return out
