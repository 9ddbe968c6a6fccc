"""In-level pictures of the CommonAtlas besides the vehicle parts."""


def add_all(a):
    pass
