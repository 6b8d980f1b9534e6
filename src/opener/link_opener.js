// Hands links that lead outside the program to the desktop instead of opening them in
// the program's window. Runs before the page's own script on every load.
(() => {
  const ALLOWED_SCHEMES = ["http:", "https:", "mailto:", "tel:"];

  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = event
      .composedPath()
      .find((node) => typeof node.nodeName === "string" && node.nodeName.toUpperCase() === "A");
    if (!link || !link.href) return;
    if (link.target !== "_blank" && !event.ctrlKey && !event.shiftKey) return;
    let address;
    try {
      address = new URL(link.href);
    } catch {
      return;
    }
    if (!ALLOWED_SCHEMES.includes(address.protocol)) return;
    event.preventDefault();
    window.velmoraHost.invoke("plugin:opener|open_url", { url: address.href }).catch(() => {});
  });
})();
