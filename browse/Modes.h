// What the main window browses by, and where a text search looks.
#pragma once

enum SearchMode { MODE_KEYWORD = 0,
                  MODE_CATEGORY = 1,
                  MODE_FAVOURITES = 2 };
enum SearchScope { SCOPE_TITLE = 0,
                   SCOPE_TEXT = 1,
                   SCOPE_BOTH = 2 };
