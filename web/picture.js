// Stand-in for the renderer of the programs' pictures: draws nothing.
export function draw(container, description) {
  container.replaceChildren();
  void description;
}
