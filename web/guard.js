// The page's program starts once the keys are drawn; until it runs, a
// click on a button waits for it, and a browser that cannot run it says so
// instead of leaving the keys dead.
(function () {
    var early = [];
    window.tipor3 = {early: early, ready: false};
    function unsupported() {
        if (!window.tipor3.ready)
            document.getElementById("unsupported").hidden = false;
    }
    if (typeof WebAssembly !== "object") {
        unsupported();
        return;
    }
    addEventListener("error", unsupported);
    addEventListener("unhandledrejection", unsupported);
    document.addEventListener("click", function (event) {
        var button = event.target.closest && event.target.closest("button");
        if (!window.tipor3.ready && button && button.id)
            early.push(button.id);
    }, true);
    function start() {
        var program = document.createElement("script");
        program.textContent = document.getElementById("program").textContent;
        document.body.appendChild(program);
    }
    // Once the whole page has arrived, its display font has loaded and the
    // keys have been drawn with it.
    function whenDrawn() {
        document.fonts.ready.then(function () {
            requestAnimationFrame(function () { setTimeout(start); });
        });
    }
    if (document.readyState === "loading")
        document.addEventListener("DOMContentLoaded", whenDrawn);
    else
        whenDrawn();
})();
