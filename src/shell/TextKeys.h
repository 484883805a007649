#pragma once

// The interface texts the program shows, in the order the language loader visits them, each
// with its built-in English text. Every window takes its captions, hints and labels from
// here (through the text table) so that a language file can replace them.
//
// ORNELL_TEXT_KEYS(X) calls X(key, english) once per text.
// clang-format off
#define ORNELL_TEXT_KEYS(X) \
    X(STR_HOME_URL, "https://www.quorvel.com/ornell-photo/") \
    X(STR_FACEBOOK_URL, "https://www.facebook.com/quorvel") \
    X(BTN_OK, "OK") \
    X(BTN_ADD, "Add") \
    X(BTN_EDIT, "Edit") \
    X(BTN_HELP, "Help") \
    X(STR_HINT, "Tips") \
    X(STR_WARN, "Warning") \
    X(STR_QUERY, "Query") \
    X(BTN_REMOVE, "Delete") \
    X(BTN_CANCEL, "Cancel") \
    X(BTN_CHANGE, "Change...") \
    X(BTN_QUIT, "Exit") \
    X(BTN_UNDO_CHANGES, "Undo Changes") \
    X(BTN_SAVE, "Save") \
    X(BTN_LIKE_US, "Like us") \
    X(BTN_SCREEN_CAPTURE, "Screen Capture") \
    X(BTN_RESET, "Reset") \
    X(BTN_ADD_TEXT, "Add Text") \
    X(BTN_TEXT_FONT, "Font...") \
    X(STR_STROKE_THICKNESS, "Stroke Thickness") \
    X(STR_STROKE_COLOR, "Stroke Color") \
    X(STR_FILL_COLOR, "Fill Color") \
    X(BTN_SEND_BACK, "Send to Back") \
    X(BTN_BRING_FRONT, "Bring to Front") \
    X(STR_FONT_NAME, "Font Name") \
    X(STR_FONT_SIZE, "Font Size") \
    X(STR_FONT_STYLE, "Font Style") \
    X(STR_FONT_COLOR, "Font Color") \
    X(STR_FONT_REGULAR, "Regular") \
    X(STR_FONT_BOLD, "Bold") \
    X(STR_FONT_ITALIC, "Italic") \
    X(STR_FONT_BOLDITALIC, "Bold Italic") \
    X(STR_FONT_UNDERLINE, "Underline") \
    X(STR_FONT_STRICKEOUT, "Strikeout") \
    X(BTN_ADD_IMAGE, "Add Image") \
    X(STR_STROKE_DASH, "Stroke Dash") \
    X(STR_OPACITY, "Opacity") \
    X(STR_SHADOW, "Enable Shadow") \
    X(STR_SCALE, "Scale") \
    X(BTN_CROP, "Crop") \
    X(BTN_FLIP_H, "Flip Horizontal") \
    X(BTN_FLIP_V, "Flip Vertical") \
    X(BTN_RESIZE, "Resize") \
    X(BTN_ROTATE, "Rotate") \
    X(STR_RESIZE_HINT, "The picture you loaded is too large(%s) to be processed. We strongly recommend you to resize the image or crop the image.") \
    X(STR_OPEN_PIC, "Open Picture") \
    X(STR_EDIT_PIC, "Change Picture") \
    X(STR_SAVE_PIC, "Save Picture") \
    X(STR_WIDTH, "Width") \
    X(STR_HEIGHT, "Height") \
    X(BTN_COLOR_BLANCE, "Color Balance...") \
    X(BTN_CURVES_TOOL, "Curves Tool...") \
    X(BTN_INDEXS_TOOL, "Levels...") \
    X(BTN_EMBOSS_TOOL, "Emboss...") \
    X(BTN_INVERT, "Invert") \
    X(STR_PIXELS, "Pixels") \
    X(STR_SAVE_PIC_QUERY, "Are you sure to quit without saving the picture?") \
    X(BTN_BRIGHT, "Brightness/Contrast") \
    X(CHK_BEVELS_EFFECT, "Bevels Effect") \
    X(CHK_BLUR_EFFECT, "Blur Effect") \
    X(CHK_GLOW_EFFECT, "Glow Effect") \
    X(CHK_INTERGLOW_EFFECT, "InterGlow Effect") \
    X(CHK_REFLECTION_EFFECT, "Reflection Effect") \
    X(STR_RESIZE_IMAGE, "Please set a new size for the picture") \
    X(BTN_IMAGE_BOLDER, "Add Frame") \
    X(BTN_ADD_SHADOW, "Add Shadow") \
    X(STR_ZOOMOUT, "Zoom Out") \
    X(STR_ZOOMIN, "Zoom In") \
    X(BTN_ADJUST_IMAGE, "Adjust Picture") \
    X(BTN_HUE, "Hue/Saturation") \
    X(BTN_FILTER, "Image Filter") \
    X(BTN_PROPERTY, "Property...") \
    X(STR_BASIC_PROPERTY, "Basic") \
    X(STR_EFFTECT, "Effect") \
    X(BTN_SAVETO_CLIPBRD, "Save to Clipboard") \
    X(STR_COLOR_BALANCE, "Color Balance") \
    X(STR_COLOR_LEVELS, "Color Levels") \
    X(STR_CYAN, "Cyan") \
    X(STR_MAGENTA, "Magenta") \
    X(STR_YELLOW, "Yellow") \
    X(STR_RED, "Red") \
    X(STR_GREEN, "Green") \
    X(STR_BLUE, "Blue") \
    X(STR_TONE_BALANCE, "Tone Balance") \
    X(STR_SHADOWS, "Shadows") \
    X(STR_MIDTONES, "Midtones") \
    X(STR_HIGHLIGHTS, "HighLights") \
    X(STR_PRESERVELUMINOSITY, "Preserve Luminosity") \
    X(CHK_PREVIEW, "Preview") \
    X(STR_CURVES, "Curves") \
    X(STR_CHANNEL, "Channel") \
    X(BTN_RESET_CHANNEL, "Channel Reset") \
    X(STR_CURVES_TYPE, "Curves Type") \
    X(STR_LEVELS, "Levels") \
    X(BTN_AUTO, "Auto") \
    X(STR_BRIGHTNESS, "Brightness") \
    X(STR_CONTRAST, "Contrast") \
    X(STR_FRAME_WIDTH, "Frame Width") \
    X(STR_FRAME_STYLE, "Frame Style") \
    X(STR_CORNER_STYLE, "Corner Style") \
    X(STR_CORNER_X, "Corner X") \
    X(STR_CORNER_Y, "Corner Y") \
    X(STR_FRAME_COLOR, "Color") \
    X(STR_FRAME_IMAGE, "Image") \
    X(STR_EMBOSS, "Emboss") \
    X(STR_EMBOESS_STYLE, "Emboss Style") \
    X(STR_AZIMUTH, "Azimuth") \
    X(STR_ELEVATION, "Elevation") \
    X(STR_DEPTH, "Depth") \
    X(BTN_APPLY, "Apply") \
    X(STR_HUE, "HUE") \
    X(STR_SATURATION, "Saturation") \
    X(STR_LIGHTNESS, "Lightness") \
    X(STR_VALUE, "Value") \
    X(STR_CONSTRAIN_PROPERTY, "Constrain Proportions") \
    X(STR_INPUT_LEVELS, "Input Levels") \
    X(STR_OUTPUT_LEVELS, "Output Levels") \
    X(BTN_ROTATE_RIGHT, "Rotate Clockwise") \
    X(BTN_ROTATE_LEFT, "Rotate Counter-clockwise") \
    X(STR_NONE, "None") \
    X(STR_LINER, "Linear") \
    X(STR_Logarithmic, "Logarithmic") \
    X(STR_PICK_BLACK, "Pick black point") \
    X(STR_PICK_GRAY, "Pick gray point") \
    X(STR_PICK_WHITE, "Pick white point") \
    X(BTN_PENCIL_TOOL, "Pencil") \
    X(STR_RADIUS, "Radius") \
    X(BTN_ADD_NOISE, "Add Noise") \
    X(BTN_ANTI_ALIAS, "AntiAlias") \
    X(BTN_SPLIT_BLUR, "SplitBlur") \
    X(CHK_MONO, "Monochromatic") \
    X(BTN_MOTION_BLUR, "Motion Blur") \
    X(STR_ANGLE, "Angle") \
    X(STR_DEGREE, "Degree") \
    X(BTN_MERGE_LAYERS, "Merge Layers") \
    X(BTN_FILE, "File") \
    X(BTN_DEL_SELECTED, "Delete Selected") \
    X(BTN_PASTE, "Paste") \
    X(BTN_ABOUT, "About") \
    X(BTN_NEW_IMAGE, "New Image") \
    X(STR_SOFT_FOCUS, "Soft Focus") \
    X(STR_RECTANGLE, "Rectangle") \
    X(STR_ELLIPSE, "Ellipse") \
    X(STR_ROUNDRECT, "Round Rectangle") \
    X(BTN_IMAGE_WRAP, "Image Wrap") \
    X(STR_MODE, "Mode") \
    X(STR_BRUSH, "Brush") \
    X(STR_MESH, "Brush Mesh") \
    X(STR_SIZE, "Size") \
    X(STR_PRESSURE, "Pressure") \
    X(STR_FEATHER, "Feather") \
    X(STR_PINCH, "Pinch") \
    X(STR_WARP, "Warp") \
    X(STR_TWIRL, "Twirl") \
    X(STR_FLOWER, "Flower") \
    X(STR_RESAMPLE_SCALE, "Resample Scale") \
    X(STR_Softness, "Softness") \
    X(STR_RATE, "Rate") \
    X(STR_Param, "Parameter") \
    X(STR_Strength, "Strength") \
    X(STR_Leaves, "Leaves Count") \
    X(STR_FAST_BLUR, "Fast Blur") \
    X(STR_Gaussian_BLUR, "Gauss Blur") \
    X(STR_BLUR_RATE, "Blur Rate") \
    X(STR_FEATHERS_RADIUS, "Feathers Radius") \
    X(STR_SPEICAL_OBJ, "Draw Object") \
    X(STR_ADDOBJ_HINT, "Hint: Right click on the picture to choose one object you want to add or modify.") \
    X(BTN_ADD_LINE, "Add Line") \
    X(BTN_ADD_BEZIER, "Add Bezier") \
    X(BTN_ADD_RECT, "Add Rectangle") \
    X(BTN_ADD_Ellipse, "Add Ellipse") \
    X(BTN_ADD_DIAMOND, "Add Diamond") \
    X(BTN_ADD_STAR, "Add Star") \
    X(BTN_ADD_ARC, "Add Arc") \
    X(BTN_ADD_ARROW, "Add Arrow") \
    X(BTN_ADD_Graphic, "Add Graphic") \
    X(BTN_ADD_POINT, "Add Point") \
    X(BTN_ADD_symbol, "Add Symnol") \
    X(BTN_EXTEND_LINE, "Extend Line") \
    X(BTN_CHNAGE_IMAGE, "Change Image") \
    X(BTN_SEL_ALL, "Select All") \
    X(BTN_DEL, "Delete") \
    X(STR_FOCUS_PAINT, "Soft Focus Paint") \
    X(STR_COLOR_PAINT, "Color Paint") \
    X(STR_Mosaic_PAINT, "Mosaic Paint") \
    X(STR_Scrawl_PAINT, "Scrawl Paint") \
    X(STR_BRUSH_SIZE, "Brush Size") \
    X(STR_ERASER, "Eraser") \
    X(STR_BRUSH_COLOR, "Brush Color") \
    X(BTN_UNDO, "Undo") \
    X(STR_PIC_SELECTION, "Picture Selection") \
    X(STR_Lasso, "Lasso") \
    X(STR_SKIN_POLISH, "Skin Polish") \
    X(BTN_ADD_OBJECTS, "Add Objects") \
    X(BTN_ADD_BLUR_RECT, "Add Blur Rectangle") \
    X(BTN_ADD_BLUE_ROUND, "Add Blur Round") \
    X(BTN_ADD_SPEAK_POP, "Add Round Pop Message") \
    X(BTN_ADD_RECT_POP, "Add Rectangle Pop Message") \
    X(BTN_ADD_CLOUD_POP, "Add Cloud Pop Message") \
    X(BTN_ADD_STAR_POP, "Add Star Pop Message") \
    X(BTN_CHANGE_SKIN, "Change Skin") \
    X(STR_CHANGE_SKIN, "Change Skin to:") \
    X(BTN_BEAUTIFY, "Beautify") \
    X(BTN_IMG_FILTER, "Art filters") \
    X(STR_FILL_LIGHT, "Fill Light") \
    X(STR_ADD_PICS, "Pictures") \
    X(BTN_COPY, "Copy") \
    X(STR_NEW_ADD_TEXT, "New Text - Double click here to change") \
    X(STR_NEW_TEXT_HINT, "Please input the text you want to show") \
    X(STR_PHOTO_COLLAGE, "Photo Collage") \
    X(STR_VISIT_WEBSITE, "Visit Product Website") \
    X(STR_ORIGINAL_PHOTO, "Original Photo") \
    X(STR_CURRENT_PHOTO, "Current Photo") \
    X(STR_COMPARE, "Compare") \
    X(STR_OPEN_FAILED, "Cannot open the picture \"%1\": %2") \
    X(STR_SAVE_FAILED, "Cannot save the picture to \"%1\": %2") \
    X(STR_CHECKPOINT_FAILED, "Cannot keep an undo step, so the picture was not changed: %1") \
    X(STR_UNDO_FAILED, "Cannot undo the last change: %1") \
    X(STR_COMMAND_FAILED, "\"%1\" did not complete: %2") \
    X(STR_PICTURE_TOO_SMALL, "the picture is only %1 x %2 pixels") \
    X(STR_HISTORY_TRIMMED, "The oldest undo steps were removed to keep the history within %1 MB.") \
    X(STR_RECOVER_QUERY, "The editor was closed unexpectedly while a picture was being edited. Restore that picture as it was at its last undo step?") \
    X(STR_OPENING, "Opening %1...") \
    X(STR_SAVING, "Saving %1...") \
    X(STR_WORKING, "Working...") \
    X(STR_CORNER_ROUND, "Round") \
    X(STR_CORNER_BEVEL, "Bevel") \
    X(STR_CORNER_INNER_ROUND, "InnerRound") \
    X(STR_CORNER_INNER_LINE, "InnerLine") \
    X(STR_DASH_SOLID, "Solid") \
    X(STR_DASH_DASH, "Dash") \
    X(STR_DASH_DOT, "Dot") \
    X(STR_DASH_DASH_DOT, "DashDot") \
    X(STR_DASH_DASH_DOT_DOT, "DashDotDot") \
    X(STR_DASH_CUSTOM, "Custom") \
    X(STR_FILL_PICTURE_FILTER, "All (*.png *.jpg *.jpeg *.bmp);;Portable Network Graphics (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)") \
    X(STR_GRAYSCALE, "Grayscale") \
    X(STR_BUMPMAP, "Bumpmap") \
    X(STR_ZOOM_FIT, "Fit to Window") \
    X(STR_ZOOM_ACTUAL, "Actual Size (100%)") \
    X(STR_AUTO_LEVELS, "Adjust levels automatically") \
    X(STR_BLACK_POINT, "Black point") \
    X(STR_GAMMA, "Gamma") \
    X(STR_WHITE_POINT, "White point") \
    X(STR_SMOOTH_CURVE, "Smooth") \
    X(STR_FREE_CURVE, "Free") \
    X(STR_HISTOGRAM, "Histogram") \
    X(STR_CURVE_PRESET, "Preset") \
    X(BTN_LOAD_CURVES, "Load...") \
    X(BTN_SAVE_CURVES, "Save...") \
    X(STR_CURVES_FILE_FILTER, "Curves Files (*.gcv)") \
    X(STR_CURVES_LOAD_FAILED, "Cannot load the curves file \"%1\": %2") \
    X(STR_CURVES_SAVE_FAILED, "Cannot save the curves file \"%1\": %2") \
    X(STR_CURVES_NOT_A_FILE, "it is not a curves file") \
    X(STR_CURVES_NEWER_FILE, "it was made by a newer version of the program") \
    X(STR_CURVES_DAMAGED_FILE, "the file is damaged") \
    X(STR_CURVES_UNREADABLE_FILE, "the file cannot be read") \
    X(STR_X_COORD, "X: %1") \
    X(STR_Y_COORD, "Y: %1") \
    X(STR_CURVE_GRAPH, "Curve") \
    X(STR_CURVE_GRAPH_KEYS, "Tab chooses a point; the arrow keys move it by 1, Page Up and Page Down by 16; Delete removes it.") \
    X(STR_UNSAVED_CHANGES_QUERY, "The picture has changes that are not saved. Save them first?") \
    X(BTN_REDO, "Redo") \
    X(STR_REDO_FAILED, "The step cannot be redone: %1") \
    X(STR_KEEP_FULL_SIZE, "Keep full size") \
    X(STR_ALWAYS_FULL_SIZE, "Always keep full size") \
    X(STR_OPEN_A_PICTURE, "Open a picture…") \
    X(STR_OVERWRITE_ORIGINAL_QUERY, "Replace the original file \"%1\" with the edited picture?") \
    X(STR_SAVE_AS, "Save As...") \
    X(STR_RECENT_FILES, "Open Recent") \
    X(STR_JPEG_QUALITY, "JPEG quality (1 to 100):") \
    X(STR_ZOOM_STATUS, "%1 x %2 · %3%") \
    X(STR_SEARCH_FILTERS, "Search filters") \
    X(STR_CONSENT_QUESTION, "Send anonymous usage statistics and check for updates?") \
    X(STR_CONSENT_COMMAND, "Send Usage Statistics and Check for Updates") \
    X(BTN_YES, "Yes") \
    X(BTN_NO, "No")
// clang-format on
