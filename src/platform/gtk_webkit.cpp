// The Linux desktop: GTK 3 window, WebKitGTK 4.1 web view, GIO default-handler opening.
//
// Sections: helpers · scheme requests · bridge messages · the platform object (the
// application and its one window, the window's state and shortcuts, the session,
// navigation and new windows, a web process that ends, downloads, notifications). No
// exception reaches GLib: callbacks that run C++ which can throw run it under guardCallback.
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <ctime>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "app/core/system_local_time.h"
#include "assets/page_origin.h"
#include "desktop/autostart_entry.h"
#include "desktop/user_files.h"
#include "desktop/window_state.h"
#include "downloads/download_path.h"
#include "opener/navigation_policy.h"
#include "pictures/picture_file.h"
#include "platform/callback_guard.h"
#include "platform/platform.h"
#include "recovery/web_process_recovery.h"
#include "text/display_name.h"

namespace velmora::host {
namespace {

// ---- helpers ---------------------------------------------------------------

struct GFreeDeleter {
  void operator()(void* pointer) const { g_free(pointer); }
};
using GOwnedText = std::unique_ptr<char, GFreeDeleter>;

constexpr const char* NOTIFICATION_SERVICE = "org.freedesktop.Notifications";
constexpr int BUS_QUESTION_TIMEOUT_MS = 1000;

// Asks the bus itself a question of one argument; the answer, or null when it failed.
GVariant* askBus(GDBusConnection* bus, const char* method, GVariant* argument,
                 const char* answerType) {
  return g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus", method, argument,
                                     G_VARIANT_TYPE(answerType), G_DBUS_CALL_FLAGS_NONE,
                                     BUS_QUESTION_TIMEOUT_MS, nullptr, nullptr);
}

// Whether `name` answers on the bus now or is started by the bus when first called.
bool busOffers(GDBusConnection* bus, const char* name) {
  bool offered = false;
  if (GVariant* owned = askBus(bus, "NameHasOwner", g_variant_new("(s)", name), "(b)")) {
    g_variant_get(owned, "(b)", &offered);
    g_variant_unref(owned);
  }
  if (offered) return true;
  if (GVariant* startable = askBus(bus, "ListActivatableNames", nullptr, "(as)")) {
    GVariantIter* names = nullptr;
    g_variant_get(startable, "(as)", &names);
    for (const char* each = nullptr; !offered && g_variant_iter_next(names, "&s", &each);) {
      offered = g_strcmp0(each, name) == 0;
    }
    g_variant_iter_free(names);
    g_variant_unref(startable);
  }
  return offered;
}

// The running program's own file; nothing when the system cannot tell, or when the file
// has been replaced or removed since it started (an upgrade while it runs).
std::optional<std::string> runningExecutable() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return path.string();
}

// ---- scheme requests ---------------------------------------------------------

struct SchemeContext {
  SchemeHandler handler;
  std::string origin;
};

// Answers only the page's own host: "velmora://other/…" would otherwise be served the
// page as a second origin, and the page's answers would be readable across the two.
void answerSchemeRequest(WebKitURISchemeRequest* request, gpointer data) {
  const auto* context = static_cast<SchemeContext*>(data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (!isOnPageOrigin(uri ? uri : "", context->origin)) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED,
                                        "only the page's own host is served");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  const AssetResponse answer = guardCallback(
      "serving the page",
      [&] { return context->handler(webkit_uri_scheme_request_get_path(request)); },
      [] { return AssetResponse{500, "text/plain", "the host could not serve this"}; });

  GBytes* bytes = g_bytes_new(answer.body.data(), answer.body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(answer.body.size()));
  webkit_uri_scheme_response_set_status(response, static_cast<guint>(answer.status), nullptr);
  webkit_uri_scheme_response_set_content_type(response, answer.contentType.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", answer.contentType.c_str());
  soup_message_headers_replace(headers, "Access-Control-Allow-Origin", context->origin.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

// ---- bridge messages ---------------------------------------------------------

// The page's message runs when it is text no longer than a message may be. Its length is
// asked of the script engine before the text is copied out: each UTF-16 unit is at least one
// byte of UTF-8, so more units than MAX_BRIDGE_MESSAGE_BYTES are too many bytes.
BridgeAnswer runMessage(const BridgeHandler& handler, JSCValue* message) {
  if (!jsc_value_is_string(message)) return BridgeAnswer::failed("the message is not a command");
  JSCValue* length = jsc_value_object_get_property(message, "length");
  const double units = jsc_value_to_double(length);
  g_object_unref(length);
  if (!(units <= static_cast<double>(MAX_BRIDGE_MESSAGE_BYTES))) {
    return BridgeAnswer::failed(std::string(MESSAGE_TOO_LARGE));
  }
  GOwnedText text(jsc_value_to_string(message));
  return handler(text ? text.get() : "");
}

// What the page is told: JSON text, or an error's text.
struct Reply {
  std::string text;
  bool failed = false;
};

// The command runs and its answer is written out under the guard; an answer that cannot be
// written (text that is not UTF-8, say) is told as a failure, and the program goes on.
gboolean answerBridgeMessage(WebKitUserContentManager*, JSCValue* message,
                             WebKitScriptMessageReply* reply, gpointer data) {
  const auto* handler = static_cast<BridgeHandler*>(data);
  const Reply answer = guardCallback(
      "running the page's command",
      [&] {
        const BridgeAnswer ran = runMessage(*handler, message);
        return ran.error ? Reply{*ran.error, true} : Reply{ran.value.dump(), false};
      },
      [] { return Reply{"the host could not run the command", true}; });
  if (answer.failed) {
    webkit_script_message_reply_return_error_message(reply, answer.text.c_str());
  } else {
    JSCValue* value = jsc_value_new_from_json(jsc_value_get_context(message), answer.text.c_str());
    webkit_script_message_reply_return_value(reply, value);
    g_object_unref(value);
  }
  return TRUE;
}

// ---- the platform object -----------------------------------------------------

class GtkWebKitPlatform final : public Platform {
 public:
  // A notification service answers on the session bus under its well-known name, or is
  // started by the bus when first called.
  bool notificationsAvailable() override {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return false;
    const bool available = busOffers(bus, NOTIFICATION_SERVICE);
    g_object_unref(bus);
    return available;
  }

 protected:
  CommandError openWithDefaultHandlerImpl(const std::string& url) override {
    return launchDefaultHandler(url);
  }

  CommandError openPictureFolderImpl(PictureFolder folder) override {
    const std::filesystem::path path = pictureFolder(folder);
    GOwnedText uri(g_filename_to_uri(path.c_str(), nullptr, nullptr));
    if (!uri) return "cannot name the folder " + displayName(path);
    return launchDefaultHandler(uri.get());
  }

  CommandError launchDefaultHandler(const std::string& url) {
    GAppLaunchContext* context = launchContext();
    GError* error = nullptr;
    const bool opened = g_app_info_launch_default_for_uri(url.c_str(), context, &error);
    g_object_unref(context);
    if (opened) return std::nullopt;
    std::string message = error ? error->message : "no handler";
    g_clear_error(&error);
    return "cannot open " + url + ": " + message;
  }

  void registerSchemeImpl(const AppConfig& config, SchemeHandler handler) override {
    schemeContext_ = std::make_unique<SchemeContext>(SchemeContext{std::move(handler), config.origin()});
    scheme_ = config.scheme;
    origin_ = config.origin();
  }

  void addPageScriptImpl(std::string source) override { scripts_.push_back(std::move(source)); }

  void setBridgeHandlerImpl(BridgeHandler handler) override {
    bridgeHandler_ = std::make_unique<BridgeHandler>(std::move(handler));
  }

  void prepareWindowImpl(const AppConfig& config, const std::string& url) override {
    identifier_ = config.identifier;
    productName_ = config.productName;
    description_ = config.description;
    windowConfig_ = config.window;
    entryUrl_ = url;
  }

  // The application is unique by its identifier on the session bus: a second start asks
  // the running one to activate, which presents its window, and then exits. Without a
  // session bus each start runs on its own.
  int runImpl() override {
    // The name notifications and other desktop shells show; without it GLib shows the
    // program's file name.
    g_set_application_name(productName_.c_str());
    GtkApplication* application =
        gtk_application_new(identifier_.c_str(), G_APPLICATION_DEFAULT_FLAGS);
    application_ = application;
    g_signal_connect(application, "activate", G_CALLBACK(activate), this);
    const int status = g_application_run(G_APPLICATION(application), 0, nullptr);
    application_ = nullptr;
    g_object_unref(application);
    return status;
  }

  std::variant<std::filesystem::path, std::string> savePictureImpl(
      PictureFolder folder, std::string_view png) override {
    return writeNewPicture(pictureFolder(folder), png, wallClockMs());
  }

  // Where pictures are saved: the program's folder in the Pictures folder (the home folder
  // without one), or the Downloads folder.
  static std::filesystem::path pictureFolder(PictureFolder folder) {
    if (folder == PictureFolder::downloads) return downloadFolder();
    const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return std::filesystem::path(pictures ? pictures : g_get_home_dir()) / PICTURES_SUBFOLDER;
  }

  void scheduleNotificationsImpl(std::vector<Ringing> ringings) override {
    ringings_.replace(std::move(ringings), wallClockMs());
    armNextRinging();
  }

 private:
  // ---- the application and its one window ----

  static void activate(GtkApplication* application, gpointer data) {
    auto* self = static_cast<GtkWebKitPlatform*>(data);
    guardCallback(
        "opening the window",
        [&] {
          if (self->window_) {
            gtk_window_present(GTK_WINDOW(self->window_));
          } else {
            self->createWindow(application);
          }
        },
        [] {});
  }

  void createWindow(GtkApplication* application) {
    WebKitWebContext* context = makeWebContext();
    WebKitUserContentManager* content = makeContentManager();
    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                              "user-content-manager", content, nullptr));
    g_object_unref(content);
    configureSettings(WEBKIT_WEB_VIEW(view));
    g_signal_connect(view, "decide-policy", G_CALLBACK(decidePolicy), this);
    g_signal_connect(view, "create", G_CALLBACK(answerNewWindowRequest), this);
    g_signal_connect(view, "notify::zoom-level", G_CALLBACK(keepPageZoom), nullptr);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(reloadAfterWebProcessEnded), this);

    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(window_);
    gtk_window_set_title(window, windowConfig_.title.c_str());
    gtk_window_set_role(window, windowConfig_.label.c_str());
    restoreWindowState(window);
    GdkGeometry minimum{};
    minimum.min_width = windowConfig_.minWidth;
    minimum.min_height = windowConfig_.minHeight;
    gtk_window_set_geometry_hints(window, nullptr, &minimum, GDK_HINT_MIN_SIZE);
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    gtk_window_set_resizable(window, TRUE);
    gtk_window_set_decorated(window, TRUE);
    setIcon(window);
    gtk_container_add(GTK_CONTAINER(window_), view);
    view_ = view;
    paintBackground();
    g_signal_connect(view_, "destroy", G_CALLBACK(gtk_widget_destroyed), &view_);
    // The application ends when its last window is closed.
    gtk_application_add_window(application, window);
    g_signal_connect(window_, "destroy", G_CALLBACK(gtk_widget_destroyed), &window_);
    addShortcuts(application);

    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), entryUrl_.c_str());
    gtk_widget_show_all(window_);
    gtk_window_present(window);
    gtk_widget_grab_focus(view);
  }

  // Local storage lives under the user's data folder, in a folder named by the
  // program's identifier, so it survives restarts.
  WebKitWebContext* makeWebContext() {
    compileOnlyTheWebAssemblyBaseline();
    leaveMemoryToTheSystem();
    GOwnedText dataFolder(g_build_filename(g_get_user_data_dir(), identifier_.c_str(), nullptr));
    GOwnedText cacheFolder(g_build_filename(g_get_user_cache_dir(), identifier_.c_str(), nullptr));
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
        "base-data-directory", dataFolder.get(), "base-cache-directory", cacheFolder.get(), nullptr);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
    g_object_unref(data);

    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme_.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme_.c_str());
    webkit_web_context_register_uri_scheme(context, scheme_.c_str(), answerSchemeRequest,
                                           schemeContext_.get(), nullptr);
    g_signal_connect(context, "download-started", G_CALLBACK(downloadStarted), nullptr);
    return context;
  }

  // The page is WebAssembly with a thin script around it. The WebAssembly baseline compiler
  // answers a tap two to three times sooner than the interpreter (a pack of miniatures
  // opens in about a third of the time); the compilers above it (the script's baseline and
  // optimising tiers, the WebAssembly optimising tier, the regular-expression compiler)
  // compile the page again while it runs, keep their output in memory and made taps no
  // quicker. So only the WebAssembly baseline compiler stays on. The web process inherits
  // these settings from the environment; a value the user has set there wins.
  void compileOnlyTheWebAssemblyBaseline() {
    for (const char* tier :
         {"JSC_useBaselineJIT", "JSC_useDFGJIT", "JSC_useFTLJIT", "JSC_useOMGJIT", "JSC_useRegExpJIT"}) {
      setForTheWebProcess(tier, "false");
    }
  }

  // The web view watches the system's memory from every process: the host reads the
  // system's and its control group's memory every five seconds, and the web process reads
  // its own memory map every thirty, to free caches when memory runs short. That was all
  // the program still did while minimised. A clock's one page holds steady and has little
  // to give back, so the watch is off; a value the user has set in the environment wins.
  void leaveMemoryToTheSystem() {
    setForTheWebProcess("WEBKIT_DISABLE_MEMORY_PRESSURE_MONITOR", "1");
  }

  // Sets `name` in the host's environment, which the web process inherits, unless the user
  // has set it; the names it set are kept from the programs the window starts.
  void setForTheWebProcess(const char* name, const char* value) {
    if (g_getenv(name)) return;
    g_setenv(name, value, TRUE);
    ownVariables_.emplace_back(name);
  }

  WebKitUserContentManager* makeContentManager() {
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    for (const std::string& source : scripts_) {
      WebKitUserScript* script = webkit_user_script_new(
          source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
          WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
      webkit_user_content_manager_add_script(content, script);
      webkit_user_script_unref(script);
    }
    if (bridgeHandler_) {
      webkit_user_content_manager_register_script_message_handler_with_reply(content, "velmora",
                                                                              nullptr);
      g_signal_connect(content, "script-message-with-reply-received::velmora",
                       G_CALLBACK(answerBridgeMessage), bridgeHandler_.get());
    }
    return content;
  }

  static void configureSettings(WebKitWebView* view) {
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    // A clock redraws little; software rendering keeps the web process far smaller.
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  }

  // The embedded icon is 1024 pixels wide, for the page; as the window's icon at that size
  // it would hold 4 MiB for the program's life. A desktop shows a window's icon at 256
  // pixels at most, so it is decoded at that size. The loader is told the format: guessing
  // it needs the system's MIME database, which a bare session may lack.
  void setIcon(GtkWindow* window) {
    constexpr int WINDOW_ICON_SIZE = 256;
    const AssetResponse icon = schemeContext_->handler("/favicon.png");
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!loader) return;
    gdk_pixbuf_loader_set_size(loader, WINDOW_ICON_SIZE, WINDOW_ICON_SIZE);
    if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(icon.body.data()),
                                icon.body.size(), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
      gtk_window_set_icon(window, gdk_pixbuf_loader_get_pixbuf(loader));
    }
    g_object_unref(loader);
  }

  // WebKitGTK binds no zoom shortcuts of its own; holding the level at 1 keeps it so
  // whatever a system or input method may send.
  static void keepPageZoom(WebKitWebView* view, GParamSpec*, gpointer) {
    if (webkit_web_view_get_zoom_level(view) != 1.0) webkit_web_view_set_zoom_level(view, 1.0);
  }

  // ---- the window's state and shortcuts ----

  std::filesystem::path windowStateFile() const {
    return windowStatePath(g_get_user_config_dir(), identifier_);
  }

  // The window opens as it was closed, centred, and follows its state from then on: the
  // size it has when neither maximised nor full screen, and those two from the window
  // system.
  void restoreWindowState(GtkWindow* window) {
    state_ = readWindowState(windowStateFile(), sizeLimits(),
                             {.width = windowConfig_.width, .height = windowConfig_.height});
    gtk_window_set_default_size(window, state_.width, state_.height);
    if (state_.maximised) gtk_window_maximize(window);
    if (state_.fullScreen) gtk_window_fullscreen(window);
    gtk_window_set_keep_above(window, state_.keepOnTop);
    g_signal_connect(window, "window-state-event", G_CALLBACK(windowStateChanged), this);
    g_signal_connect(window, "size-allocate", G_CALLBACK(windowResized), this);
    g_signal_connect(window, "delete-event", G_CALLBACK(windowClosing), this);
  }

  // A restored size is at least the window's minimum and fits the work area of the screen
  // the window opens on (the primary monitor, else the first).
  WindowSizeLimits sizeLimits() const {
    WindowSizeLimits limits{.minWidth = windowConfig_.minWidth,
                            .minHeight = windowConfig_.minHeight,
                            .maxWidth = windowConfig_.width,
                            .maxHeight = windowConfig_.height};
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (!monitor) monitor = gdk_display_get_monitor(display, 0);
    if (monitor) {
      GdkRectangle area{};
      gdk_monitor_get_workarea(monitor, &area);
      limits.maxWidth = area.width;
      limits.maxHeight = area.height;
    }
    return limits;
  }

  static gboolean windowStateChanged(GtkWidget*, GdkEventWindowState* event, gpointer data) {
    auto* self = static_cast<GtkWebKitPlatform*>(data);
    self->state_.maximised = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
    self->state_.fullScreen = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
    return FALSE;
  }

  static void windowResized(GtkWidget*, GdkRectangle*, gpointer data) {
    static_cast<GtkWebKitPlatform*>(data)->rememberNormalSize();
  }

  void rememberNormalSize() {
    if (!window_ || state_.maximised || state_.fullScreen) return;
    gtk_window_get_size(GTK_WINDOW(window_), &state_.width, &state_.height);
  }

  // Closing, by the close button or Ctrl+Q: the state is saved, and the window closes.
  static gboolean windowClosing(GtkWidget*, GdkEvent*, gpointer data) {
    auto* self = static_cast<GtkWebKitPlatform*>(data);
    guardCallback("saving the window's state", [&] { self->saveWindowState(); }, [] {});
    return FALSE;
  }

  // A state that cannot be saved is told on stderr; the window works on as it is.
  void saveWindowState() {
    rememberNormalSize();
    if (const std::optional<std::string> failed = writeWindowState(windowStateFile(), state_)) {
      std::fprintf(stderr, "velmora: cannot save the window's state: %s\n", failed->c_str());
    }
  }

  bool keepsOnTopImpl() override { return state_.keepOnTop; }

  void setKeepOnTopImpl(bool on) override {
    state_.keepOnTop = on;
    if (window_) gtk_window_set_keep_above(GTK_WINDOW(window_), on);
    saveWindowState();
  }

  // The page's background is kept with the window's state, saved as soon as it changes.
  void setBackgroundImpl(const std::string& colour) override {
    if (colour == state_.background) return;
    state_.background = colour;
    paintBackground();
    saveWindowState();
  }

  // The web view shows the page's background, as last told, until the page draws: set
  // before the page loads, it is there from the first frame (else the view's white).
  void paintBackground() {
    GdkRGBA colour{};
    if (!view_ || !gdk_rgba_parse(&colour, state_.background.c_str())) return;
    webkit_web_view_set_background_color(WEBKIT_WEB_VIEW(view_), &colour);
  }

  void leaveFullScreenImpl() override {
    if (window_ && state_.fullScreen) gtk_window_unfullscreen(GTK_WINDOW(window_));
  }

  // F11 puts the window in full screen and takes it out; Ctrl+Q closes it as its close
  // button does. The application's shortcuts come before the web view's keys.
  void addShortcuts(GtkApplication* application) {
    // Each: its name, what it does, and no parameter, state or state change.
    const GActionEntry actions[] = {
        {"toggle-full-screen", toggleFullScreen, nullptr, nullptr, nullptr, {}},
        {"close-window", closeWindow, nullptr, nullptr, nullptr, {}},
    };
    g_action_map_add_action_entries(G_ACTION_MAP(application), actions,
                                    static_cast<gint>(G_N_ELEMENTS(actions)), this);
    const char* fullScreenKeys[] = {"F11", nullptr};
    const char* closeKeys[] = {"<Primary>q", nullptr};
    gtk_application_set_accels_for_action(application, "app.toggle-full-screen", fullScreenKeys);
    gtk_application_set_accels_for_action(application, "app.close-window", closeKeys);
  }

  static void toggleFullScreen(GSimpleAction*, GVariant*, gpointer data) {
    auto* self = static_cast<GtkWebKitPlatform*>(data);
    if (!self->window_) return;
    if (self->state_.fullScreen) {
      gtk_window_unfullscreen(GTK_WINDOW(self->window_));
    } else {
      gtk_window_fullscreen(GTK_WINDOW(self->window_));
    }
  }

  static void closeWindow(GSimpleAction*, GVariant*, gpointer data) {
    auto* self = static_cast<GtkWebKitPlatform*>(data);
    if (self->window_) gtk_window_close(GTK_WINDOW(self->window_));
  }

  // ---- the session ----

  std::filesystem::path autostartFile() const {
    return autostartEntryPath(g_get_user_config_dir(), identifier_);
  }

  bool startsAtLoginImpl() override { return autostartEntryExists(autostartFile()); }

  // The entry starts the program from where it runs now: the installed program, or a
  // build the user chose to start.
  CommandError setStartsAtLoginImpl(bool on) override {
    if (!on) return removeAutostartEntry(autostartFile());
    const std::optional<std::string> executable = runningExecutable();
    if (!executable) return "cannot find the program's own file";
    return writeAutostartEntry(autostartFile(), {.name = productName_,
                                                 .comment = description_,
                                                 .icon = identifier_,
                                                 .executable = *executable});
  }

  // How the programs the window starts are started: with the user's environment, not the
  // settings the host made for its web view (a browser would inherit them and run every
  // page without its compilers). A value the user had set stays theirs.
  GAppLaunchContext* launchContext() const {
    GAppLaunchContext* context =
        G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(gdk_display_get_default()));
    for (const std::string& name : ownVariables_) {
      g_app_launch_context_unsetenv(context, name.c_str());
    }
    return context;
  }

  // ---- navigation and new windows ----

  // What WebKit asks about, as the navigation rules see it (an address it lacks is empty).
  static Navigation navigationOf(WebKitNavigationAction* action, NavigationKind kind) {
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    return {.url = uri ? uri : "",
            .kind = kind,
            .startedBy = webkit_navigation_action_is_user_gesture(action) ? NavigationStarter::User
                                                                          : NavigationStarter::Page};
  }

  static gboolean decidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                               WebKitPolicyDecisionType type, gpointer data) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* self = static_cast<GtkWebKitPlatform*>(data);
    return guardCallback(
        "deciding a navigation", [&] { return self->decideNavigationPolicy(decision, type); },
        [&] {
          webkit_policy_decision_ignore(decision);
          return TRUE;
        });
  }

  gboolean decideNavigationPolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const Navigation navigation =
        navigationOf(action, type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION
                                 ? NavigationKind::NewWindow
                                 : NavigationKind::Frame);
    switch (decideNavigation(navigation, origin_)) {
      case NavigationDecision::Follow:
        webkit_policy_decision_use(decision);
        break;
      case NavigationDecision::Download:
        webkit_policy_decision_download(decision);
        break;
      case NavigationDecision::OpenWithDefault:
        webkit_policy_decision_ignore(decision);
        openWithDefaultHandler(std::string(navigation.url));
        break;
      case NavigationDecision::Ignore:
        webkit_policy_decision_ignore(decision);
        break;
    }
    return TRUE;
  }

  // A page script's request for a new window (window.open): the program opens no second
  // window; an allowed address the user asked for goes to the desktop, as a link's would.
  static GtkWidget* answerNewWindowRequest(WebKitWebView*, WebKitNavigationAction* action,
                                           gpointer data) {
    auto* self = static_cast<GtkWebKitPlatform*>(data);
    guardCallback(
        "opening a new window",
        [&] {
          const Navigation navigation = navigationOf(action, NavigationKind::NewWindow);
          if (navigation.url.empty()) return;
          if (decideNavigation(navigation, self->origin_) == NavigationDecision::OpenWithDefault) {
            self->openWithDefaultHandler(std::string(navigation.url));
          }
        },
        [] {});
    return nullptr;
  }

  // ---- a web process that ends ----

  // When the page's process crashes or the system ends it (for memory), the view would
  // stay blank: load the page again, after a wait that grows when it keeps ending, and give
  // up with a message when it ends again and again (WebProcessRecovery). Its settings are
  // in local storage, which the web process does not own, so nothing is lost.
  static void reloadAfterWebProcessEnded(WebKitWebView* view,
                                         WebKitWebProcessTerminationReason reason, gpointer data) {
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    auto* self = static_cast<GtkWebKitPlatform*>(data);
    const RecoveryStep step = self->recovery_.processEnded(g_get_monotonic_time() / 1000);
    if (step.action == RecoveryStep::Action::giveUp) {
      g_idle_add(showPageStopped, self);  // not while the view is still emitting the signal
      return;
    }
    if (step.delayMs == 0) return webkit_web_view_load_uri(view, self->entryUrl_.c_str());
    g_timeout_add(static_cast<guint>(step.delayMs), reloadLater, self);
  }

  static gboolean reloadLater(gpointer data) {
    auto* self = static_cast<GtkWebKitPlatform*>(data);
    if (self->view_) webkit_web_view_load_uri(WEBKIT_WEB_VIEW(self->view_), self->entryUrl_.c_str());
    return G_SOURCE_REMOVE;
  }

  // The web view gives way to a plain message; the window stays until it is closed.
  static gboolean showPageStopped(gpointer data) {
    auto* self = static_cast<GtkWebKitPlatform*>(data);
    if (!self->window_ || !self->view_) return G_SOURCE_REMOVE;
    gtk_container_remove(GTK_CONTAINER(self->window_), self->view_);
    GtkWidget* message = gtk_label_new(
        "Velmora's page stopped working several times in a row.\n"
        "Close this window and start Velmora again.");
    gtk_label_set_justify(GTK_LABEL(message), GTK_JUSTIFY_CENTER);
    gtk_label_set_line_wrap(GTK_LABEL(message), TRUE);
    gtk_container_add(GTK_CONTAINER(self->window_), message);
    gtk_widget_show(message);
    return G_SOURCE_REMOVE;
  }

  // ---- downloads ----

  static void downloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
    webkit_download_set_allow_overwrite(download, FALSE);
    g_signal_connect(download, "decide-destination", G_CALLBACK(decideDestination), nullptr);
  }

  static gboolean decideDestination(WebKitDownload* download, gchar* suggestedName, gpointer) {
    return guardCallback(
        "saving a download",
        [&] {
          const std::filesystem::path target =
              uniqueDownloadPath(downloadFolder(), suggestedName ? suggestedName : "");
          GOwnedText uri(g_filename_to_uri(target.c_str(), nullptr, nullptr));
          if (uri) {
            webkit_download_set_destination(download, uri.get());
          } else {
            webkit_download_cancel(download);
          }
          return TRUE;
        },
        [&] {
          webkit_download_cancel(download);
          return TRUE;
        });
  }

  // The desktop's download folder, made when missing; a folder that cannot be made makes
  // the download fail, not the program.
  static std::filesystem::path downloadFolder() {
    const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    const std::filesystem::path folder =
        downloads ? downloads : std::filesystem::path(g_get_home_dir()) / "Downloads";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
  }

  // ---- notifications ----

  static int64_t wallClockMs() { return g_get_real_time() / 1000; }

  // One timer on the wall clock, for the next ringing: it fires at that moment of the
  // clock however long the machine slept in between, and early when the clock is set, and
  // the schedule is then looked at again; so is it when the time zone changes.
  void armNextRinging() {
    if (!watchingTheClock()) return;
    itimerspec when{};  // all zero: disarmed
    if (const std::optional<int64_t> next = ringings_.nextMoment(SystemLocalTime())) {
      const int64_t moment = std::max<int64_t>(*next, 1);
      when.it_value.tv_sec = static_cast<time_t>(moment / 1000);
      when.it_value.tv_nsec = static_cast<long>(moment % 1000) * 1'000'000;
    }
    timerfd_settime(clockTimer_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr);
  }

  bool watchingTheClock() {
    if (clockTimer_ >= 0) return true;
    clockTimer_ = timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
    if (clockTimer_ < 0) return false;
    g_unix_fd_add(clockTimer_, G_IO_IN, clockTimerFired, this);
    GFile* zoneFile = g_file_new_for_path("/etc/localtime");
    zoneWatch_ = g_file_monitor_file(zoneFile, G_FILE_MONITOR_NONE, nullptr, nullptr);
    g_object_unref(zoneFile);
    if (zoneWatch_) g_signal_connect(zoneWatch_, "changed", G_CALLBACK(timeZoneChanged), this);
    return true;
  }

  static gboolean clockTimerFired(int timer, GIOCondition, gpointer data) {
    // The read fails with ECANCELED when the clock was set; either way the schedule is
    // looked at again.
    std::uint64_t expirations = 0;
    [[maybe_unused]] const ssize_t read = ::read(timer, &expirations, sizeof expirations);
    auto* self = static_cast<GtkWebKitPlatform*>(data);
    guardCallback("ringing notifications", [&] { self->ringDueNotifications(); }, [] {});
    return G_SOURCE_CONTINUE;
  }

  static void timeZoneChanged(GFileMonitor*, GFile*, GFile*, GFileMonitorEvent, gpointer data) {
    auto* self = static_cast<GtkWebKitPlatform*>(data);
    guardCallback("following the time zone", [&] { self->ringDueNotifications(); }, [] {});
  }

  // The prayer timer's end is shown only when the window is not in front: there, the
  // page shows its own dialog.
  void ringDueNotifications() {
    tzset();  // the C library reads a replaced zone file only when asked to
    const bool windowInFront = window_ && gtk_window_is_active(GTK_WINDOW(window_));
    for (const Ringing& ringing : ringings_.takeDue(wallClockMs(), SystemLocalTime())) {
      if (ringing.onlyWhenAway && windowInFront) continue;
      showNotification(ringing);
    }
    armNextRinging();
  }

  // Shown through the application, so that clicking it activates the application, which
  // brings the window to the front.
  void showNotification(const Ringing& ringing) {
    if (!application_) return;
    GNotification* notification = g_notification_new(ringing.title.c_str());
    if (!ringing.body.empty()) g_notification_set_body(notification, ringing.body.c_str());
    const std::string identifier = "ringing-" + std::to_string(++notificationsShown_);
    g_application_send_notification(G_APPLICATION(application_), identifier.c_str(), notification);
    g_object_unref(notification);
  }

  std::unique_ptr<SchemeContext> schemeContext_;
  std::unique_ptr<BridgeHandler> bridgeHandler_;
  std::vector<std::string> scripts_;
  std::vector<std::string> ownVariables_;  // set in the environment for the web process
  std::string scheme_, origin_, identifier_, productName_, description_, entryUrl_;
  WindowConfig windowConfig_{};
  WindowState state_{};
  GtkWidget* window_ = nullptr;
  GtkWidget* view_ = nullptr;  // gone once the page has stopped for good
  WebProcessRecovery recovery_;
  GtkApplication* application_ = nullptr;  // while it runs
  RingingSchedule ringings_;
  int clockTimer_ = -1;
  GFileMonitor* zoneWatch_ = nullptr;
  unsigned notificationsShown_ = 0;
};

}  // namespace

std::unique_ptr<Platform> makePlatform(std::string& error) {
  if (!gtk_init_check(nullptr, nullptr)) {
    error = "cannot open a display (is DISPLAY set? without a screen, run it under xvfb-run)";
    return nullptr;
  }
  return std::make_unique<GtkWebKitPlatform>();
}

}  // namespace velmora::host
